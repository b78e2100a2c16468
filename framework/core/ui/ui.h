// Shows and hides screens and panels through their canvas groups: at once, by a fade, and with the animations of the
// animated elements inside. Everything here runs on unscaled time.
#pragma once

#include "engine/math/curve.h"
#include "engine/ui/canvas_group.h"

namespace Daub::Ui {

void Show(CanvasGroup& group, bool fade = false, bool animated = true, float fadeSpeed = 1);
// An animated hide always fades.
void Hide(CanvasGroup& group, bool fade = false, bool animated = true, float fadeSpeed = 1);
void FadeIn(CanvasGroup& group, float speed = 1, bool nonInteractableTillFullyActive = false);
void FadeOut(CanvasGroup& group, float speed = 1);
void MakeVisible(CanvasGroup& group);
void MakeInvisible(CanvasGroup& group);

void PlayAppearAnimation(SceneObject& parent);
void PlayDisappearAnimation(SceneObject& parent);

// An object with a canvas of its own is hidden by switching that off, and stays active itself.
bool IsActive(const SceneObject& element);
void SetActive(SceneObject& element, bool active);

bool IsPointerOverSceneObject();
const Curve& GetElasticEase();

}  // namespace Daub::Ui
