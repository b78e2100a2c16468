// Options that the sanitizer runtime reads at start in the sanitizer build, before any set in the environment.
//
// intercept_tls_get_addr=0: the runtime of clang 16 finds the extent of a dynamically loaded library's
// thread-local block by guessing the C library's layout from the block's address. When the block lies
// 16 bytes past a page boundary it reads a size and a start from the allocator's header instead, and the
// leak check at exit faults on that range ("Tracer caught signal 11"). The software renderer's compiler
// library is loaded that way and its block is placed by malloc, so about one exit in twelve failed.
// Without the interception those blocks are not scanned for pointers, which can only add reported leaks,
// never hide one.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
