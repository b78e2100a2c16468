/*
 * Works out what one pass needs from its camera, the atmosphere and the lights. OfWorld starts
 * from OfOverlay's result, which is lit by a light fixed to the viewer, and replaces the sky and
 * ground colours and, where lights match, the suns. With fog, the view points at the current
 * atmosphere, which must outlive it.
 */
#include "engine/render/pipeline/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

// The light that goes with the viewer, in the viewer's axes.
const Vec3 VIEWER_SKY = glm::normalize(Vec3(0, 1, -0.8F));
const Vec3 VIEWER_SUN = glm::normalize(Vec3(-0.5F, 0.7F, -0.75F));
constexpr float VIEWER_SUN_INTENSITY = 0.42F;
constexpr float PIXEL_SPACE_DEPTH = 10000;

}  // namespace

View View::OfOverlay(const Camera* camera) {
    View view;
    if (camera) {
        view.viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        view.rotation = camera->Object().Rotation();
        view.eye = camera->orthographic ? Vec4(-camera->Object().Forward(), 0) : Vec4(camera->Object().Position(), 1);
    } else {
        const Vec2 size = Display::Current().size;
        // The origin is at the bottom left, and the depth range reaches equally far to both sides
        // of z = 0.
        view.viewProjection = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -PIXEL_SPACE_DEPTH, PIXEL_SPACE_DEPTH);
    }
    const Atmosphere usual;
    view.lighting = {view.rotation * VIEWER_SKY, Rgb(usual.skyColor), Rgb(usual.groundColor), {}};
    view.lighting.suns[0] = {view.rotation * VIEWER_SUN, Vec3(VIEWER_SUN_INTENSITY)};
    return view;
}

View View::OfWorld(const Camera& camera, std::span<const Light* const> lights) {
    View view = OfOverlay(&camera);
    view.limitsDepth = true;
    const Atmosphere& atmosphere = Atmosphere::Current();
    view.lighting.skyColor = Rgb(atmosphere.skyColor);
    view.lighting.groundColor = Rgb(atmosphere.groundColor);
    if (atmosphere.fog && !camera.orthographic && atmosphere.fogEnd > atmosphere.fogStart) view.fog = &atmosphere;

    size_t used = 0;
    for (const Light* light : lights) {
        // The first two lights that share a layer with the camera count, and a third is skipped.
        // With none, the viewer's light stays.
        if (!(light->layers & camera.layers) || used == view.lighting.suns.size()) continue;
        if (used == 0) view.highlights = light->renderMode != Light::RenderMode::PER_VERTEX;
        view.lighting.skyDirection = {0, 1, 0};
        view.lighting.suns[used++] = {-light->Object().Forward(), Rgb(light->color) * light->intensity};
    }
    return view;
}

}  // namespace Daub
