// A stand-in for the Java VM behind the real JNI tables. It has every static method, and only reports the calls.
#pragma once

#include "engine/java/java.h"

#include <functional>

namespace cuddleton {

class RecordingVm {
public:
    using Arguments = std::vector<engine::java::Argument>;
    /// Hears of each call, and gives the text to return if the method returns one.
    using Listener = std::function<std::string(const std::string& method, Arguments arguments)>;

    /// It is the process's VM for as long as it lives.
    explicit RecordingVm(Listener listener_);
    RecordingVm(const RecordingVm&) = delete;
    RecordingVm& operator=(const RecordingVm&) = delete;
    ~RecordingVm();

private:
    void record(const jvalue* values);

    Listener listener;
    JNINativeInterface_ env_functions{};
    JNIInvokeInterface_ vm_functions{};
    JNIEnv env{&env_functions};
    JavaVM vm{&vm_functions};

    // A call is looked up, made and finished before the next begins, so one of each is enough.
    std::string method;
    std::string signature;
    std::string text;
    _jclass any_class;
    _jstring any_string;
};

} // namespace cuddleton
