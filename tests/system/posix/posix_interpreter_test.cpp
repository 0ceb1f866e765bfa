// The POSIX command interpreter: which program is started, with which
// arguments, where and with what environment, and what happens when none can
// be started. The interpreter is a small script that writes down what it got.
#include "posix_interpreter.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cp852.hpp"
#include "temp_tree.hpp"

namespace {

using namespace cp852::literals;
using test_tree::EnvGuard;
using test_tree::TempTree;

std::string quoted_for_sh(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Interpreter : public testing::Test {
 protected:
  // The guards are members, so they have saved the outer values before this body runs. COMSPEC is
  // cleared and PATH points at an empty directory, so no test can find an interpreter on the host
  // by accident; each test sets what it needs. The mark variable shows whether the launcher's
  // environment reaches the child.
  Interpreter() {
    comspec_.unset();
    path_.set(tree_.dir("empty"));
    mark_.set("launcher environment");
    tree_.dir("work dir");
  }

  // A script that writes its argument count, its name, its arguments, its
  // directory and one environment variable, one a line, into `record()`.
  std::string recorder(std::string_view rel, std::string_view before = "", std::string_view after = "") const {
    // The text in `before` runs first and the text in `after` runs last. `pwd -P` gives the
    // physical directory, which matches the tree's paths because the tree's base is canonical. The
    // mark is printed as "unset" if it is missing.
    const std::string full = tree_.file(rel, "#!/bin/sh\n" + std::string(before) +
                                                 "\n{ printf '%s\\n' \"$#\" \"$0\" \"$@\"; pwd -P; "
                                                 "printf '%s\\n' \"${LAUNCHER_TEST_MARK-unset}\"; } > " +
                                                 quoted_for_sh(record()) + "\n" + std::string(after) + "\n");
    // The script is made executable so it can be started directly; its first line has /bin/sh run
    // it.
    chmod(full.c_str(), 0755);
    return full;
  }
  // Starts the interpreter and waits for it, as the text window does; gives
  // whether it started. The interpreter is found as at the program's start,
  // from the environment and the directory as they are now.
  bool run(std::string_view command) {
    // A new interpreter is made on each call, so the lookup uses COMSPEC, PATH and the directory
    // as they are at this moment.
    sys::PosixInterpreter interpreter;
    return run(interpreter, command);
  }
  bool run(sys::PosixInterpreter& interpreter, std::string_view command) {
    // An empty result means nothing was started. The test then does not wait, and no record can
    // exist.
    const auto child = interpreter.start(command);
    if (!child) return false;
    int status = 0;
    // Only the reaped pid is checked. The exit status is left unread, because the interpreter's
    // own status is not part of the result.
    EXPECT_EQ(waitpid(static_cast<pid_t>(child->native), &status, 0), child->native);
    return true;
  }
  std::string record() const { return tree_.at("record.txt"); }
  bool recorded() const { return std::filesystem::exists(record()); }
  // Worked example: expected("/t/cmd.exe", "X.BAT", "/t/w") gives
  // "2\n/t/cmd.exe\n/c\nX.BAT\n/t/w\nlauncher environment\n". That is two arguments, the script's
  // own path as $0, "/c", the command, the directory and then the mark.
  std::string expected(const std::string& interpreter, const std::string& utf8_command, const std::string& dir) const {
    return "2\n" + interpreter + "\n/c\n" + utf8_command + "\n" + dir + "\nlauncher environment\n";
  }

  // The members are destroyed in reverse order. The guards put back the environment and the
  // directory before the tree is removed.
  TempTree tree_;
  test_tree::CwdGuard cwd_guard_;
  EnvGuard comspec_{"COMSPEC"};
  EnvGuard path_{"PATH"};
  EnvGuard mark_{"LAUNCHER_TEST_MARK"};
};

TEST_F(Interpreter, HandsOverTheCommandAsOneArgumentUnchanged) {
  // The space in the directory name checks that the interpreter's path is not split into words.
  const std::string script = recorder("inter preter/cmd.exe");
  comspec_.set(script);
  ASSERT_EQ(chdir(tree_.at("work dir").c_str()), 0);
  // Each command is full of sh and cmd metacharacters, and each must arrive as one argument byte
  // for byte. The CP852 one must arrive as its UTF-8 text, as the expectation converts it.
  const std::string commands[] = {
      "\\QZ19.BAT",
      "\\QZ19.BAT & del *.*",
      "%PATH%",
      "a^b^^c",
      "!x! !PATH!",
      "(a) ; b",
      "  a b  c  ",
      "\"q\" 'q' \"",
      "$(id) ${HOME} $HOME",
      "`id`",
      "*",
      "x | y > z < w && v || u",
      "\\MORSA19\\MORSA19.BAT",
      "a\\tb \\\\ \\",
      std::string("\\Bérszámfejtés & Árvíz.BAT"_cp),
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    // The old record is removed so that a stale file cannot pass for this run.
    std::filesystem::remove(record());
    EXPECT_TRUE(run(command));
    EXPECT_EQ(read_file(record()), expected(script, cp852::to_utf8(command), tree_.at("work dir")));
  }
}

TEST_F(Interpreter, RunsInTheCurrentDirectoryAsItIsAtTheCall) {
  comspec_.set(recorder("cmd.exe"));
  ASSERT_EQ(chdir(tree_.dir("work dir/inner").c_str()), 0);
  EXPECT_TRUE(run("X.BAT"));
  EXPECT_EQ(read_file(record()), expected(tree_.at("cmd.exe"), "X.BAT", tree_.at("work dir/inner")));
}

TEST_F(Interpreter, WithoutComspecFindsCmdExeAlongPathInAnyLetterCase) {
  // Each entry in "first" must be passed over: a directory, a file that is not executable, and a
  // name that differs from cmd.exe. "second/Cmd.Exe" is the first real match, so the script in
  // "third" must never run. The missing directory at the head of PATH must not stop the search.
  tree_.dir("first/CMD.EXE");                                    // a directory
  chmod(tree_.file("first/cmd.exe", "exit 0\n").c_str(), 0644);  // not executable
  tree_.file("first/cmd.bat");
  const std::string script = recorder("second/Cmd.Exe");
  recorder("third/CMD.EXE");
  path_.set(tree_.at("missing") + ":" + tree_.at("first") + ":" + tree_.at("second") + ":" + tree_.at("third"));
  ASSERT_EQ(chdir(tree_.at("work dir").c_str()), 0);
  EXPECT_TRUE(run("\\QZ19.BAT"));
  EXPECT_EQ(read_file(record()), expected(script, "\\QZ19.BAT", tree_.at("work dir")));
}

TEST_F(Interpreter, ComspecComesBeforePath) {
  recorder("along path/cmd.exe");
  path_.set(tree_.at("along path"));
  const std::string script = recorder("named/shell");
  comspec_.set(script);
  EXPECT_TRUE(run("A.BAT"));
  // Only the argument count and $0 are compared. This shows which script ran.
  EXPECT_EQ(read_file(record()).substr(0, 2 + script.size() + 1), "2\n" + script + "\n");
}

TEST_F(Interpreter, IsFoundOnceAtTheStartAndRelativeNamesFromTheStartDirectory) {
  const std::string by_comspec = recorder("start dir/tools/cmd.exe");
  const std::string on_path = recorder("start dir/bin/CMD.EXE");
  const std::string work = tree_.dir("start dir/work");
  // Both cases give relative names. They must be resolved against "start dir", the directory at
  // the time the interpreter is constructed.
  const struct {
    const char* what;
    const char* comspec;  // nullptr: unset
    const char* path;
    std::string interpreter;
  } cases[] = {
      {"COMSPEC", "tools/cmd.exe", "", by_comspec},
      {"PATH", nullptr, "bin", on_path},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(record());
    c.comspec ? comspec_.set(c.comspec) : comspec_.unset();
    path_.set(c.path);
    ASSERT_EQ(chdir(tree_.at("start dir").c_str()), 0);
    sys::PosixInterpreter interpreter;
    // Later the current directory moves, as the program's commands move it:
    // the interpreter is still the one found at the start, whatever the
    // environment says by then.
    ASSERT_EQ(chdir(work.c_str()), 0);
    // After construction, PATH and COMSPEC point at nothing. The run still has to use the
    // interpreter found earlier.
    path_.set(tree_.at("empty"));
    comspec_.unset();
    EXPECT_TRUE(run(interpreter, "\\MORSA23\\MORSA23.BAT"));
    EXPECT_EQ(read_file(record()), expected(c.interpreter, "\\MORSA23\\MORSA23.BAT", work));
  }
}

TEST_F(Interpreter, WithoutAnInterpreterNothingRuns) {
  // These names only resemble cmd.exe, so none of them may be taken for it.
  recorder("near misses/cmd");
  recorder("near misses/cmd.bat");
  recorder("near misses/cmd.exe.sh");
  path_.set(tree_.at("near misses") + ":" + tree_.at("empty"));
  EXPECT_FALSE(run("\\QZ19.BAT"));
  path_.unset();
  EXPECT_FALSE(run("\\QZ19.BAT"));
  EXPECT_FALSE(recorded());
}

TEST_F(Interpreter, AnEmptyPathEntryIsNotTheCurrentDirectory) {
  recorder("work dir/cmd.exe");
  ASSERT_EQ(chdir(tree_.at("work dir").c_str()), 0);
  // An empty PATH, a lone colon, and leading or trailing empty entries must not search "work dir".
  // That directory does hold a cmd.exe.
  for (const std::string& path : std::vector<std::string>{"", ":", "::" + tree_.at("empty"), tree_.at("empty") + ":"}) {
    SCOPED_TRACE("PATH=" + path);
    path_.set(path);
    EXPECT_FALSE(run("\\QZ19.BAT"));
  }
  EXPECT_FALSE(recorded());
}

TEST_F(Interpreter, AnInterpreterThatCannotStartRunsNothing) {
  // Four COMSPEC values name no program that can run: a missing path, a directory, a script
  // without execute permission, and an executable file with junk content. Each must make start
  // report failure.
  const std::string not_executable = recorder("plain file");
  chmod(not_executable.c_str(), 0644);
  // The length of 10 takes exactly those bytes from the literal.
  const std::string no_program = tree_.file("junk", std::string("\x7f"
                                                                "ELF\x01\x02 junk",
                                                                10));
  chmod(no_program.c_str(), 0755);
  const std::string cases[] = {tree_.at("nothing here"), tree_.dir("a directory"), not_executable, no_program};
  for (const std::string& comspec : cases) {
    SCOPED_TRACE(comspec);
    comspec_.set(comspec);
    EXPECT_FALSE(run("\\QZ19.BAT"));
    EXPECT_FALSE(recorded());
  }
}

TEST_F(Interpreter, WaitsForTheEndAndIgnoresTheExitStatus) {
  // The record is written only after the sleep, so its presence right after run shows that run
  // waited. The exit status of 3 still counts as started.
  comspec_.set(recorder("slow/cmd.exe", "/bin/sleep 0.3", "exit 3"));
  EXPECT_TRUE(run("ONE.BAT"));
  EXPECT_TRUE(recorded());
  std::filesystem::remove(record());
  // The script kills itself with SIGKILL after writing the record; a run that ends by a signal
  // still counts as started.
  comspec_.set(recorder("killed/cmd.exe", "", "kill -KILL $$"));
  EXPECT_TRUE(run("TWO.BAT"));
  EXPECT_TRUE(recorded());
}

// The handler does nothing; only its address is compared later.
void note_signal(int) {}

// The signals of the interpreter's process, from its status in /proc: the
// ignored and the blocked ones, as hexadecimal masks.
// (PATH holds no grep here: shell built-ins only.)
std::string signal_masks_line() {
  return "while IFS= read -r l; do case $l in SigIgn*|SigBlk*) printf '%s\\n' \"$l\";; esac; done < /proc/$$/status";
}

// The hex value after "field:" is parsed; stoull skips the leading whitespace. Bit sig-1 stands
// for signal sig, so SIGINT (2) is bit 1, mask 0x2. If the field is absent, the result is false.
bool in_mask(const std::string& status, const std::string& field, int sig) {
  const auto at = status.find(field + ":");
  if (at == std::string::npos) return false;
  const unsigned long long mask = std::stoull(status.substr(at + field.size() + 1), nullptr, 16);
  return (mask >> (sig - 1)) & 1U;
}

TEST_F(Interpreter, TheInterpreterGetsTheKeysSignalsThatTheLauncherIgnores) {
  // While it waits, the launcher ignores Ctrl-C and Ctrl-\ and blocks the
  // signals it notes; the interpreter must get none of that.
  struct sigaction ignore {
  }, old_int{}, old_quit{}, mine{}, old_term{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  mine.sa_handler = note_signal;
  sigemptyset(&mine.sa_mask);
  ASSERT_EQ(sigaction(SIGINT, &ignore, &old_int), 0);
  ASSERT_EQ(sigaction(SIGQUIT, &ignore, &old_quit), 0);
  ASSERT_EQ(sigaction(SIGTERM, &mine, &old_term), 0);
  sigset_t block, old_mask;
  sigemptyset(&block);
  sigaddset(&block, SIGTERM);
  sigaddset(&block, SIGHUP);
  ASSERT_EQ(sigprocmask(SIG_BLOCK, &block, &old_mask), 0);
  const std::string status_file = tree_.at("signals.txt");
  // The `before` hook writes the interpreter's own mask lines into status_file before it records
  // anything.
  comspec_.set(recorder("cmd.exe", signal_masks_line() + " > " + quoted_for_sh(status_file)));
  const bool started = run("A.BAT");
  // The launcher's signal state is put back before any ASSERT can return, so a failure does not
  // pass it on to later tests.
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
  ASSERT_TRUE(started);
  const std::string status = read_file(status_file);
  // Without this check, a missing line would make every in_mask below false and let the test pass
  // with nothing checked.
  ASSERT_NE(status.find("SigBlk:"), std::string::npos) << status;
  for (int sig : {SIGINT, SIGQUIT}) EXPECT_FALSE(in_mask(status, "SigIgn", sig)) << "signal " << sig << ": " << status;
  for (int sig : {SIGTERM, SIGHUP}) EXPECT_FALSE(in_mask(status, "SigBlk", sig)) << "signal " << sig << ": " << status;
}

TEST_F(Interpreter, StartingLeavesTheLaunchersSignalHandlingAsItWas) {
  struct sigaction mine {
  }, old{}, after{};
  mine.sa_handler = note_signal;
  sigemptyset(&mine.sa_mask);
  ASSERT_EQ(sigaction(SIGINT, &mine, &old), 0);
  comspec_.set(recorder("cmd.exe"));
  EXPECT_TRUE(run("A.BAT"));
  // The old handler is put back, and the current one is read into `after`; it must still be
  // note_signal after start.
  sigaction(SIGINT, &old, &after);
  EXPECT_EQ(after.sa_handler, &note_signal);
}

}  // namespace
