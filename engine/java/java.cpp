/*
 * Wraps a call of a static Java method in a short-lived object. Its constructor finds the class
 * and method and converts the arguments, one of two methods makes the call, and the destructor
 * releases the local references. A failure at any step leaves the call undone or its text empty.
 */
#include "engine/java/java.h"

#include <atomic>

namespace engine::java {

namespace {

std::atomic<JavaVM*> process_vm = nullptr;

/// One call from lookup to clean-up.
class Call {
public:
    Call(const StaticMethod& method, const std::vector<Argument>& arguments) {
        JavaVM* vm = process_vm;
        // Fails too on a thread that is not attached to the VM. With no reference kept by then,
        // the destructor does not touch `env`.
        if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
        owner = keep(env->FindClass(method.class_path));
        // The exception check comes first: a null class usually brings an exception, which has to
        // be cleared.
        if (threw() || !owner) return;
        const jmethodID found = env->GetStaticMethodID(owner, method.name, method.signature);
        if (threw()) return;
        for (const Argument& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) {
                values.push_back({.l = keep(env->NewStringUTF(text->c_str()))});
                if (threw()) return;
            } else {
                values.push_back({.i = std::get<jint>(argument)});
            }
        }
        // Set last, so a non-null id means that class, method and all arguments are ready; every
        // early return above leaves it null.
        id = found;
    }

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ~Call() {
        for (const jobject reference : references) env->DeleteLocalRef(reference);
    }

    void for_nothing() {
        if (!id) return;
        // The values are passed unchecked: their number and types, and the return type, must agree
        // with the method's signature.
        env->CallStaticVoidMethodA(owner, id, values.data());
        threw();
    }

    std::string for_text() {
        if (!id) return {};
        const auto answer = keep(static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, values.data())));
        if (threw() || !answer) return {};
        const char* characters = env->GetStringUTFChars(answer, nullptr);
        if (threw() || !characters) return {};
        // Copied before the release, after which the characters are no longer valid.
        const std::string text = characters;
        env->ReleaseStringUTFChars(answer, characters);
        return text;
    }

private:
    template <class Reference> Reference keep(Reference reference) {
        // Null references are left out, so the destructor deletes only real ones.
        if (reference) references.push_back(reference);
        return reference;
    }

    /// Clears a pending exception, which would otherwise abort the next call.
    bool threw() {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionClear();
        return true;
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;
    std::vector<jvalue> values;
    std::vector<jobject> references;
};

} // namespace

void set_vm(JavaVM* vm) {
    process_vm = vm;
}

void call(const StaticMethod& method, const std::vector<Argument>& arguments) {
    Call(method, arguments).for_nothing();
}

std::string call_for_text(const StaticMethod& method, const std::vector<Argument>& arguments) {
    return Call(method, arguments).for_text();
}

} // namespace engine::java
