/*
 * Fills the JNI tables with functions that note a method's name and signature at lookup, then
 * report the call to the listener with its arguments. Strings pass through a single text buffer,
 * which carries an argument in and the listener's answer back out.
 */
#include "tools/puppet/recording_vm.h"

namespace cuddleton {

namespace {
// The JNI tables take plain function pointers, so the lambdas can't capture and reach the living
// object through this.
RecordingVm* self = nullptr;
}

RecordingVm::RecordingVm(Listener listener_) : listener(std::move(listener_)) {
    self = this;
    vm_functions.GetEnv = [](JavaVM*, void** out, jint) -> jint { return *out = &self->env, JNI_OK; };
    env_functions.FindClass = [](JNIEnv*, const char*) { return &self->any_class; };
    env_functions.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char* types) {
        self->method = name;
        self->signature = types;
        // Only a non-null token: the call functions ignore it and use the name and signature just
        // stored.
        return reinterpret_cast<jmethodID>(self);
    };
    env_functions.CallStaticVoidMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue* values) {
        self->record(values);
    };
    env_functions.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue* values) -> jobject {
        self->record(values);
        return &self->any_string;
    };
    env_functions.NewStringUTF = [](JNIEnv*, const char* characters) {
        self->text = characters;
        return &self->any_string;
    };
    env_functions.GetStringUTFChars = [](JNIEnv*, jstring, jboolean*) { return self->text.c_str(); };
    env_functions.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char*) {};
    env_functions.DeleteLocalRef = [](JNIEnv*, jobject) {};
    env_functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    engine::java::set_vm(&vm);
}

RecordingVm::~RecordingVm() {
    engine::java::set_vm(nullptr);
}

void RecordingVm::record(const jvalue* values) {
    Arguments arguments;
    for (std::size_t at = 1; signature[at] != ')'; ++at) {
        if (signature[at] == 'I') {
            arguments.emplace_back(values[arguments.size()].i);
        } else {
            arguments.emplace_back(text);
            at = signature.find(';', at);
        }
    }
    // The answer overwrites the argument text, ready for GetStringUTFChars.
    text = listener(method, std::move(arguments));
}

} // namespace cuddleton
