// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs on an X display and measures, side by side, how long each
// takes until its window is mapped and until its first frame is drawn, its
// resident memory once settled, and the CPU it uses while idle.
//
//   pomavert-window-timer [--runs N] [--settle S] [--idle S] -- A... -- B...
//
// Runs A and B alternately N times each (DISPLAY must be set, on a display of
// its own: the timer paints the root window) and prints the median time to
// the window, to its first frame, the CPU time the program had used by then (all
// its threads: a figure that a busy machine does not inflate), the median
// memory and their ratios A/B. With --idle it also measures A's CPU over S
// idle seconds after each start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double appearMs = -1;
  double frameMs = -1;
  double cpuMs = 0;  // CPU time of all threads when the window was mapped
  double rssMb = 0;
  double idleCpuPercent = -1;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  return 0;
}

// User and system CPU seconds of a process so far.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::strtod(field.c_str(), nullptr);
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// CPU milliseconds of all threads of a process, from the scheduler's
// nanosecond counts.
double ThreadsCpuMs(pid_t pid) {
  double ns = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) ns += onCpu;
  }
  return ns / 1e6;
}

pid_t Launch(const std::vector<std::string>& command) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The root window's colour: what a mapped window shows until its program
// draws in it (a Qt window has no background of its own).
constexpr std::uint32_t kUndrawn = 0xFF00FF;

// Waits for the first top-level window mapped after `start`; milliseconds
// from `start`, or -1 after ten seconds, and the window.
double WaitForMap(xcb_connection_t* x, Clock::time_point start, xcb_window_t* window) {
  const auto deadline = start + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      if (mapped) *window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      std::free(event);
      if (mapped) return MsSince(start);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

// The colour of one pixel of a window; kUndrawn when it cannot be read.
std::uint32_t PixelOf(xcb_connection_t* x, xcb_window_t window, int px, int py) {
  const auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, ~0u);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
  if (!reply) return kUndrawn;
  std::uint32_t pixel = kUndrawn;
  if (xcb_get_image_data_length(reply) >= 4) std::memcpy(&pixel, xcb_get_image_data(reply), 4);
  std::free(reply);
  return pixel & 0xFFFFFF;
}

// Waits until the middle of the window no longer shows the root's colour:
// the first frame is on the screen. Milliseconds from `start`, or -1.
double WaitForFirstFrame(xcb_connection_t* x, xcb_window_t window, Clock::time_point start) {
  const auto deadline = start + std::chrono::seconds(10);
  const auto geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
  if (!geometry) return -1;
  const int px = geometry->width / 2, py = geometry->height / 2;
  std::free(geometry);
  while (Clock::now() < deadline) {
    if (PixelOf(x, window, px, py) != kUndrawn) return MsSince(start);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

Sample Measure(xcb_connection_t* x, const std::vector<std::string>& command, double settleSeconds,
               double idleSeconds) {
  Sample sample;
  const auto start = Clock::now();
  const pid_t pid = Launch(command);
  xcb_window_t window = XCB_NONE;
  sample.appearMs = WaitForMap(x, start, &window);
  sample.cpuMs = ThreadsCpuMs(pid);
  if (sample.appearMs >= 0) sample.frameMs = WaitForFirstFrame(x, window, start);
  std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
  sample.rssMb = ResidentMb(pid);
  if (idleSeconds > 0) {
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    sample.idleCpuPercent = 100.0 * (CpuSeconds(pid) - before) / idleSeconds;
  }
  Stop(pid);
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 8;
  double settle = 3, idle = 0;
  std::vector<std::vector<std::string>> commands(1);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (arg == "--settle" && i + 1 < argc) {
      settle = std::atof(argv[++i]);
    } else if (arg == "--idle" && i + 1 < argc) {
      idle = std::atof(argv[++i]);
    } else if (arg == "--") {
      if (!commands.back().empty()) commands.emplace_back();
    } else {
      commands.back().push_back(arg);
    }
  }
  if (commands.size() != 2 || commands[0].empty() || commands[1].empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--settle S] [--idle S] -- GAME... -- EMPTY...\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_change_window_attributes(x, screen->root, XCB_CW_BACK_PIXEL, &kUndrawn);
  xcb_clear_area(x, 0, screen->root, 0, 0, 0, 0);
  xcb_flush(x);

  std::vector<double> appear[2], frame[2], cpuToWindow[2], memory[2], cpu;
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const Sample s = Measure(x, commands[which], settle, which == 0 ? idle : 0);
      std::printf("run %d %s: window after %.1f ms (%.1f ms of CPU), first frame after %.1f ms, %.1f MB",
                  run + 1, which == 0 ? "game " : "empty", s.appearMs, s.cpuMs, s.frameMs, s.rssMb);
      if (s.idleCpuPercent >= 0) std::printf(", idle CPU %.2f %%", s.idleCpuPercent);
      std::printf("\n");
      std::fflush(stdout);
      appear[which].push_back(s.appearMs);
      frame[which].push_back(s.frameMs);
      cpuToWindow[which].push_back(s.cpuMs);
      memory[which].push_back(s.rssMb);
      if (s.idleCpuPercent >= 0) cpu.push_back(s.idleCpuPercent);
    }
  }
  const double a0 = Median(appear[0]), a1 = Median(appear[1]), m0 = Median(memory[0]), m1 = Median(memory[1]);
  std::printf("median window: game %.1f ms, empty %.1f ms, ratio %.2f\n", a0, a1, a0 / a1);
  const double f0 = Median(frame[0]), f1 = Median(frame[1]);
  std::printf("median first frame: game %.1f ms, empty %.1f ms, ratio %.2f\n", f0, f1, f0 / f1);
  const double c0 = Median(cpuToWindow[0]), c1 = Median(cpuToWindow[1]);
  std::printf("median CPU to the window: game %.1f ms, empty %.1f ms, ratio %.2f\n", c0, c1, c0 / c1);
  std::printf("median memory: game %.1f MB, empty %.1f MB, ratio %.2f\n", m0, m1, m0 / m1);
  if (!cpu.empty()) std::printf("median idle CPU of the game: %.2f %% of a core\n", Median(cpu));
  xcb_disconnect(x);
  return 0;
}
