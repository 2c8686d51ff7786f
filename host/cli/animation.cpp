/*
 * Finds an ffmpeg executable on PATH and runs it to encode numbered frames and a sound file into
 * one WebM. The caller passes the path that find_ffmpeg returned to write_animation, which starts
 * the program directly, waits for it to end and throws std::runtime_error if it cannot start or
 * does not succeed. The encoder's error output goes through a temporary log beside the result, so
 * that the exception can quote it.
 */
#include "host/cli/animation.h"
#include "host/quoted.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace panelhost::cli {

namespace fs = std::filesystem;

// Returns the first match in PATH order, or nullopt if PATH is unset or holds none.
std::optional<fs::path> find_ffmpeg() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view directories(path);
    while (!directories.empty()) {
        const std::size_t end = directories.find(':');
        const std::string_view directory = directories.substr(0, end);
        // Without a further colon the remainder becomes empty, which ends the loop after this last
        // directory.
        directories = end == std::string_view::npos ? std::string_view() : directories.substr(end + 1);
        // An empty entry, as in "/usr/bin::/bin", would otherwise give the relative path "ffmpeg"
        // in the current directory.
        if (directory.empty()) continue;
        const fs::path candidate = fs::path(directory) / "ffmpeg";
        // Directories can pass the X_OK test too, hence the second check.
        if (access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

// Blocks until the encoder exits. An existing file at webm is overwritten without asking, through
// -y.
void write_animation(const fs::path& ffmpeg, const AnimationSource& source, const fs::path& webm) {
    // The process number keeps two processes writing into the same directory from sharing a log.
    const fs::path messages = webm.parent_path() / (".ffmpeg-" + std::to_string(getpid()) + ".log");
    // Every argument its own word: the paths never pass through a shell.
    std::vector<std::string> arguments{
        ffmpeg.string(), "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
        "-framerate", std::to_string(source.frame_rate_hz), "-i", source.frame_pattern.string(),
        "-i", source.audio.string(),
        // VP9 wants even sides; the extra row or column repeats the edge.
        "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0,format=yuv420p",
        "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "34", "-deadline", "good", "-cpu-used", "4", "-row-mt", "1",
        "-c:a", "libopus", "-b:a", "48k",
        webm.string()};
    std::vector<char*> argv;
    // argv points into the strings of arguments, so that vector must stay unchanged until the
    // spawn; the null entry marks the end of the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // posix_spawn returns its error number instead of setting errno, and child is meaningful only
    // when it returns 0.
    const int spawned = posix_spawn(&child, ffmpeg.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error(shown_path(ffmpeg.string()) + ": cannot be started");
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Read only after the child has ended, when its messages are complete.
    std::ifstream log(messages);
    std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    log.close();
    // Removed before the status check, so the throw below does not leave the log behind.
    fs::remove(messages);
    // A child killed by a signal has no exit status, so WIFEXITED is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        while (!said.empty() && said.back() == '\n') said.pop_back();
        throw std::runtime_error(shown_path(webm.string()) + ": ffmpeg could not encode the frames: " + said);
    }
}

}  // namespace panelhost::cli
