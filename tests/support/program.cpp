/*
 * Starts a program with its standard streams on one end of a socket pair and talks to it through
 * the other. m_pid is non-zero only until the process has been waited for, by HasEnded or Finish,
 * so no signal goes to a number that the system may have given away since. HasEnded keeps the
 * status in m_status until Finish hands it out, once.
 */
#include "support/program.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/paths.h"

namespace {

constexpr uid_t kNobody = 65534;

// Exit status 3 gives 3; an end by SIGKILL gives -9.
int ExitStatus(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -WTERMSIG(waitStatus); }

}  // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments, bool readErrorsToo, bool unprivileged) {
    // Joining with an absolute name gives that name alone. execv needs the full path, as it does
    // not search PATH.
    arguments.insert(arguments.begin(), engine::Paths::Programs() / name);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must not change from here on.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A socket rather than pipes: writing to a program that has ended must not raise SIGPIPE.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("cannot start " + name);
    m_pid = fork();
    if (m_pid < 0) throw std::runtime_error("cannot start " + name);
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 lack the close-on-exec flag, so they alone survive execv.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (readErrorsToo) dup2(ends[1], STDERR_FILENO);
        // Groups go first, since after setuid the process may no longer change them. If a step
        // fails it exits instead of running on as root.
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit leaves the buffers copied from the test unflushed.
        _exit(127);
    }
    // If this end stayed open here, reading would never meet the end of the output.
    close(ends[1]);
    m_socket = ends[0];
}

Program::~Program() {
    if (m_pid) {
        Signal(SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    close(m_socket);
}

void Program::WriteLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the program has ended");
}

std::string Program::ReadLine() const {
    std::string line;
    // Reading single bytes takes nothing beyond the line break, so the peeks in HasOutput see all
    // that is left.
    for (char byte; read(m_socket, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

bool Program::HasOutput() const {
    char byte;
    return recv(m_socket, &byte, 1, MSG_PEEK) == 1;
}

bool Program::HasOutputNow() const {
    char byte;
    return recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
}

std::vector<std::filesystem::path> Program::Streams() const {
    std::vector<std::filesystem::path> streams;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        streams.push_back(std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", m_pid, stream)));
    return streams;
}

void Program::Signal(int signal) const {
    if (m_pid) kill(m_pid, signal);
}

void Program::LimitFileSize(rlim_t bytes) const {
    // Exceeding the size raises SIGXFSZ, which by default also dumps core; the zero limit prevents
    // the dump.
    const rlimit size{bytes, RLIM_INFINITY}, noCore{0, 0};
    if (prlimit(m_pid, RLIMIT_FSIZE, &size, nullptr) != 0 || prlimit(m_pid, RLIMIT_CORE, &noCore, nullptr) != 0)
        throw std::runtime_error("cannot limit the program");
}

bool Program::HasEnded() {
    int status = 0;
    if (m_pid && waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = 0;
        m_status = ExitStatus(status);
    }
    return m_status.has_value();
}

int Program::Finish() {
    if (!m_pid && !m_status) throw std::logic_error("the program has already been waited for");
    // The program reads the end of its input, while its remaining output stays readable.
    shutdown(m_socket, SHUT_WR);
    if (!m_status) {
        int status = 0;
        waitpid(std::exchange(m_pid, 0), &status, 0);
        m_status = ExitStatus(status);
    }
    return *std::exchange(m_status, std::nullopt);
}
