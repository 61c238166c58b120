// The hook through which a Java VM starts the game when it loads the library.
#include "engine/application.h"
#include "engine/java/java.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::java::set_vm(vm);
    app_init(env);
    return JNI_VERSION_1_6;
}
