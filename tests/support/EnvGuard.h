#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orv::test {

// Puts an environment variable back as it was when the guard ends, so a test
// that changes it does not leak into the next one.
class EnvGuard {
  public:
    explicit EnvGuard(const char *name) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;

  private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace orv::test
