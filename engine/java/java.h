// Calls static Java methods. Without a Java VM in the process, or without the method, every call quietly does nothing.
#pragma once

#include <jni.h>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

struct StaticMethod {
    const char* class_path;
    const char* name;
    const char* signature;
};

using Argument = std::variant<jint, std::string>;

void set_vm(JavaVM* vm);

/// No call leaves an exception pending or a local reference behind.
void call(const StaticMethod& method, const std::vector<Argument>& arguments = {});

/// Empty if the method cannot be found, throws, or returns null.
std::string call_for_text(const StaticMethod& method, const std::vector<Argument>& arguments = {});

} // namespace engine::java
