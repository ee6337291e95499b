#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

/// One of the built programs, running beside the test. It is killed when this is destroyed, or the test dies.
class Program {
public:
    /// `name` is a program in the build's bin folder, or an absolute path. An unprivileged one runs as nobody when the
    /// tests run as root, so that the permissions of files hold for it.
    Program(const std::string& name, std::vector<std::string> arguments, bool readErrorsToo = false,
            bool unprivileged = false);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void WriteLine(const std::string& line) const;
    /// Without its line break; empty once the output has ended.
    std::string ReadLine() const;
    /// Waits for more output, or for its end.
    bool HasOutput() const;
    /// Whether output is there to be read, without waiting for any.
    bool HasOutputNow() const;
    void Signal(int signal) const;
    /// What its standard input, output and errors are open on, such as "/dev/null".
    std::vector<std::filesystem::path> Streams() const;
    /// A write that would take a file past this size kills it, or fails if it was started with SIGXFSZ ignored.
    void LimitFileSize(rlim_t bytes) const;
    /// Whether it has ended, without waiting.
    bool HasEnded();
    /// Closes its input and waits for its end: the exit status, or minus the signal that ended it.
    int Finish();

private:
    pid_t m_pid = 0;
    int m_socket = -1;
    /// Once it has ended, as Finish gives it.
    std::optional<int> m_status;
};
