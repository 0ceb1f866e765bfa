// The POSIX file system over small directory trees that stand in for the
// drive: the file test, the listing, changing directory and the drive root.
#include "posix_file_system.hpp"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>

#include "case_names.hpp"
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cp852.hpp"
#include "drive_root.hpp"
#include "temp_tree.hpp"

namespace {

using namespace cp852::literals;
using test_tree::TempTree;

// The drive: the directory "drive" of a temporary tree, with "outside.bat"
// beside it, out of the drive's reach.
class DriveTree : public testing::Test {
 protected:
  DriveTree() {
    tree_.file("outside.bat");
    tree_.file("drive/qz19.bat");
    tree_.file("drive/FALVONI.BAT");
    tree_.file("drive/FALVONI/TORBINE.EXE");
    tree_.dir("drive/kettos.bat");
    tree_.file("drive/.rejtett.bat");
    tree_.file("drive/root.exe");
    for (const char* name : {"pelk19.exe", "PELK18.EXE", "pelk1.exe", "pelk123.exe", "pelkab.exe", "Bérszámfejtés.exe"})
      tree_.file(std::string("drive/pelk/") + name);
    tree_.dir("drive/pelk/pelk17.exe");
    tree_.file("drive/Morsa19/morsa19.bat");
    tree_.file("drive/only/deep/inner.exe");
  }

  std::string root() const { return tree_.at("drive"); }
  // An empty rel gives the drive root itself, which ChangeDir's "\\" case relies on.
  std::string at(std::string_view rel) const { return rel.empty() ? root() : root() + "/" + std::string(rel); }
  static std::string cwd() { return test_tree::current_dir(); }

  // Sets user.DOSATTRIB; false when the file system keeps no user attributes.
  static bool set_dos_attributes(const std::string& full, std::string_view value) {
    // The value goes with an explicit size, so bytes after an embedded NUL are stored too; flag 0
    // creates or replaces the attribute.
    return setxattr(full.c_str(), "user.DOSATTRIB", value.data(), value.size(), 0) == 0;
  }

  TempTree tree_;
  test_tree::CwdGuard cwd_guard_;
  // Members are initialized in declaration order, so tree_ exists when files_ takes its "drive"
  // directory as the root.
  sys::PosixFileSystem files_{tree_.at("drive")};
};

// The names of a directory in the order the operating system gives them,
// kept when `keep` holds.
std::vector<std::string> directory_order(const std::string& dir, const std::set<std::string>& keep) {
  // readdir gives entries in the file system's own order; filtering by keep drops "." and ".." and
  // the names a test doesn't expect. If the directory can't be opened, the result is empty.
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (keep.count(e->d_name) != 0) out.emplace_back(e->d_name);
    closedir(d);
  }
  return out;
}

struct Probe {
  std::string_view path;
  bool present;
};

// Lets gtest print a probe readably when a case fails.
void PrintTo(const Probe& p, std::ostream* os) { *os << '"' << p.path << (p.present ? "\" present" : "\" missing"); }

class FileTest : public DriveTree, public testing::WithParamInterface<Probe> {};

TEST_P(FileTest, AnswersForTheDrive) { EXPECT_EQ(files_.file_exists(GetParam().path), GetParam().present); }

// Wildcards work only in the last name. Only plain files count, and a dot file is hidden. Forward
// slashes and empty or "." components are accepted. ".." is resolved on the path's text, so a
// missing directory before it doesn't matter, and it never goes above the root. A trailing
// separator or an empty path finds nothing, and accents are not folded.
INSTANTIATE_TEST_SUITE_P(FromTheRoot, FileTest,
                         testing::Values(Probe{"\\qz19.bat", true},                    //
                                         Probe{"\\QZ19.BAT", true},                    //
                                         Probe{"\\qz??.bat", true},                    //
                                         Probe{"\\*.bat", true},                       //
                                         Probe{"\\qz20.bat", false},                   //
                                         Probe{"\\falvoni.bat", true},                 // stored in upper case
                                         Probe{"\\falvoni\\torbine.exe", true},        //
                                         Probe{"\\Falvoni\\Torbine.Exe", true},        //
                                         Probe{"\\morsa19\\MORSA19.BAT", true},        //
                                         Probe{"\\kettos.bat", false},                 // a directory
                                         Probe{"\\kettos.*", false},                   //
                                         Probe{"\\.rejtett.bat", false},               // hidden by its dot
                                         Probe{"\\?rejtett.bat", false},               //
                                         Probe{"\\pelk\\pelk19.exe", true},            //
                                         Probe{"\\PELK\\PELK18.EXE", true},            //
                                         Probe{"\\pelk\\pelk??.exe", true},            //
                                         Probe{"\\pelk\\pelk17.exe", false},           // a directory
                                         Probe{"\\pelk\\BÉRSZÁMFEJTÉS.EXE"_cp, true},  //
                                         Probe{"\\pelk\\BERSZAMFEJTES.EXE", false},    //
                                         Probe{"\\pelk19.exe", false},                 // only the named directory
                                         Probe{"\\pelk\\root.exe", false},             //
                                         Probe{"\\only\\inner.exe", false},            //
                                         Probe{"\\only\\*.exe", false},                //
                                         Probe{"\\nothere\\pelk19.exe", false},        //
                                         Probe{"\\pe?k\\pelk19.exe", false},           // no wildcards in the directory
                                         Probe{"\\qz19.bat\\x", false},                //
                                         Probe{"\\pelk\\", false},                     //
                                         Probe{"\\pelk\\pelk19.exe\\", false},         //
                                         Probe{"\\", false},                           //
                                         Probe{"", false},                             //
                                         Probe{"/pelk/pelk19.exe", true},              //
                                         Probe{"\\pelk\\\\pelk19.exe", true},          //
                                         Probe{"\\.\\pelk\\.\\pelk19.exe", true},      //
                                         Probe{"\\pelk\\..\\qz19.bat", true},          //
                                         Probe{"\\nothere\\..\\qz19.bat", true},       // ".." by the text of the path
                                         Probe{"\\pelk\\..\\pelk19.exe", false},       //
                                         Probe{"\\..\\qz19.bat", true},                // never above the root
                                         Probe{"\\..\\outside.bat", false},            //
                                         Probe{"\\..\\..\\..\\outside.bat", false}),
                         testing_support::named_by([](const Probe& p) { return cp852::to_utf8(p.path) + (p.present ? " present" : " missing"); }));

// Relative paths start at the process's working directory, while a leading backslash still means
// the drive root; ".." from pelk reaches the root and stops there.
TEST_F(DriveTree, RelativePathsStartAtTheCurrentDirectory) {
  ASSERT_EQ(chdir(at("pelk").c_str()), 0);
  EXPECT_TRUE(files_.file_exists("pelk19.exe"));
  EXPECT_TRUE(files_.file_exists("PELK??.EXE"));
  EXPECT_FALSE(files_.file_exists("qz19.bat"));
  EXPECT_TRUE(files_.file_exists("..\\qz19.bat"));
  EXPECT_FALSE(files_.file_exists("..\\..\\outside.bat"));
  EXPECT_TRUE(files_.file_exists("\\qz19.bat"));
}

// Every case uses its own file, so earlier attributes don't carry over. The table expects a file
// to vanish when its value carries 0x2 or 0x4, in either case of "x"; 0x20, 0x1, an empty value
// and text that isn't a number leave it visible.
TEST_F(DriveTree, DosAttributesHideFilesMarkedHiddenOrSystem) {
  struct Case {
    std::string_view value;
    bool present;
  };
  // A value longer than the text, which ends at its first NUL.
  std::string long_hidden("0x2\0\0\0\4\0\4\0\0\0", 13);
  long_hidden += std::string(300, '\x11');
  const Case cases[] = {{"0x2", false},       {"0x4", false}, {"0x6", false},    {"0x22", false},
                        {"0X24", false},      {"0x20", true}, {"0x1", true},     {"0x21", true},
                        {"0x20000020", true}, {"", true},     {"garbage", true}, {long_hidden, false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "user.DOSATTRIB case " << n);
    const std::string name = "attr" + std::to_string(n++) + ".bat";
    const std::string full = tree_.file("drive/" + name);
    // GTEST_SKIP returns from the test, so the first refused attribute skips all remaining cases.
    if (!set_dos_attributes(full, c.value)) GTEST_SKIP() << "no user extended attributes here";
    EXPECT_EQ(files_.file_exists("\\" + name), c.present);
    // The listing must agree with the file test for every value.
    EXPECT_EQ(files_.list_files("\\" + name).size(), c.present ? 1U : 0U);
  }
}

// A hidden exact match doesn't stop a wildcard from matching the plain qz19.bat, and the hidden
// one stays out of the listing.
TEST_F(DriveTree, HiddenMatchesDoNotHideAPlainOne) {
  const std::string hidden = tree_.file("drive/qz18.bat");
  if (!set_dos_attributes(hidden, "0x2")) GTEST_SKIP() << "no user extended attributes here";
  EXPECT_FALSE(files_.file_exists("\\qz18.bat"));
  EXPECT_TRUE(files_.file_exists("\\qz1?.bat"));  // qz19.bat
  EXPECT_EQ(files_.list_files("\\qz1?.bat"), std::vector<std::string>{"qz19.bat"});
}

TEST_F(DriveTree, ListingGivesPlainFilesAsStoredInDirectoryOrder) {
  const std::set<std::string> plain = {"pelk19.exe", "PELK18.EXE", "pelk1.exe", "pelkab.exe"};
  const std::vector<std::string> expected = directory_order(at("pelk"), plain);
  ASSERT_EQ(expected.size(), plain.size());
  EXPECT_EQ(files_.list_files("\\pelk\\pelk??.exe"), expected);
  EXPECT_EQ(files_.list_files("\\PELK\\PELK??.EXE"), expected);
  EXPECT_EQ(files_.list_files("\\pelk\\pelk19.exe"), std::vector<std::string>{"pelk19.exe"});
  EXPECT_EQ(files_.list_files("\\pelk\\pelk20.exe"), std::vector<std::string>{});
}

// The UTF-8 name on disk comes back in code page 852, and the 852 pattern "BÉR*" matches it
// regardless of case. "*.*" gives the six plain files, leaving out the directory pelk17.exe.
TEST_F(DriveTree, ListedNamesAreCodePage852) {
  EXPECT_EQ(files_.list_files("\\pelk\\b*"), std::vector<std::string>{std::string("Bérszámfejtés.exe"_cp)});
  EXPECT_EQ(files_.list_files("\\pelk\\BÉR*.EXE"_cp), std::vector<std::string>{std::string("Bérszámfejtés.exe"_cp)});
  const std::vector<std::string> all = files_.list_files("\\pelk\\*.*");
  EXPECT_EQ(all.size(), 6U);
  EXPECT_EQ(std::count(all.begin(), all.end(), std::string("Bérszámfejtés.exe"_cp)), 1);
}

TEST_F(DriveTree, NamesThatNoWindowsDriveCouldHoldAreLeftOut) {
  // Names that code page 852 cannot spell exactly (not UTF-8, characters it
  // lacks, a character in decomposed form) and names that a Windows file
  // system cannot hold; only the last name is an ordinary one.
  const std::vector<std::string> odd = {"pelk\xff.exe",      "pelk\xe2\x82\xac\xe2\x82\xac.exe",
                                        "pelke\xcc\x81.exe", "pelk\\x.exe",
                                        "pelk|x.exe",        "pelk:x.exe",
                                        "pelk\"x.exe",       "pelk<x.exe",
                                        "pelk>x.exe",        "pelk*x.exe",
                                        "pelk?x.exe",        "pelk\x1b[.exe",
                                        "pelk\x7f.exe"};
  for (const std::string& name : odd) tree_.file("drive/odd/" + name);
  EXPECT_EQ(files_.list_files("\\odd\\*"), (std::vector<std::string>{"pelk\x7f.exe"}));
  EXPECT_EQ(files_.list_files("\\odd\\pelk??.exe"), (std::vector<std::string>{"pelk\x7f.exe"}));
  for (const char* probe : {"\\odd\\pelk?x.exe", "\\odd\\pelk|x.exe", "\\odd\\pelk:x.exe", "\\odd\\pelk<x.exe"}) {
    SCOPED_TRACE(probe);
    EXPECT_FALSE(files_.file_exists(probe));
  }
}

// These cover a missing directory, a file used as a directory, a trailing separator with no name
// after it, an empty path, and a directory holding only a subdirectory.
TEST_F(DriveTree, MissingOrUnusableDirectoriesListNothing) {
  EXPECT_TRUE(files_.list_files("\\nothere\\pelk??.exe").empty());
  EXPECT_TRUE(files_.list_files("\\qz19.bat\\*").empty());
  EXPECT_TRUE(files_.list_files("\\pelk\\").empty());
  EXPECT_TRUE(files_.list_files("").empty());
  EXPECT_TRUE(files_.list_files("\\only\\*").empty());  // a directory only
}

// A 255-byte name is found and listed, and a 300-byte one isn't there. Trailing "?" marks may
// match nothing, so 300 of them fit a shorter name, but an "x" after them can't be matched. 2000
// "..\\" steps all stop at the root, and a probe still finds qz19.bat when the string goes on past
// a NUL.
TEST_F(DriveTree, LongNamesAndPathsGetAnAnswer) {
  const std::string longest(255, 'L');
  tree_.file("drive/" + longest);
  EXPECT_TRUE(files_.file_exists("\\" + longest));
  EXPECT_EQ(files_.list_files("\\L*"), std::vector<std::string>{longest});
  EXPECT_FALSE(files_.file_exists("\\" + std::string(300, 'L')));
  EXPECT_TRUE(files_.file_exists("\\" + std::string(300, '?')));  // "?" at the end: also none
  EXPECT_FALSE(files_.file_exists("\\" + std::string(300, '?') + "x"));
  std::string deep;
  for (int i = 0; i < 2000; ++i) deep += "\\pelk";
  EXPECT_FALSE(files_.file_exists(deep + "\\pelk19.exe"));
  EXPECT_TRUE(files_.list_files(deep + "\\*").empty());
  std::string up;
  for (int i = 0; i < 2000; ++i) up += "..\\";
  EXPECT_TRUE(files_.file_exists("\\" + up + "pelk\\pelk19.exe"));
  EXPECT_TRUE(files_.file_exists(std::string("\\qz19.bat\0junk", 14)));
}

// Which directories of the tree are opened for reading while a call runs.
class DirectoryOpens {
 public:
  // Watches the top directory and every directory below it for opens; the fd is non-blocking, so
  // opens() stops reading once no event is left.
  explicit DirectoryOpens(const std::string& top) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(top))
      if (e.is_directory()) watch(e.path().string());
    watch(top);
  }
  ~DirectoryOpens() { close(fd_); }
  DirectoryOpens(const DirectoryOpens&) = delete;
  DirectoryOpens& operator=(const DirectoryOpens&) = delete;

  // False when inotify_init1 failed; the tests then stop at their ASSERT.
  bool ok() const { return fd_ >= 0; }
  // The directories opened since the last call.
  std::set<std::string> opened() {
    const auto all = opens();
    return std::set<std::string>(all.begin(), all.end());
  }
  // The same, once for every time it was opened.
  std::multiset<std::string> opens() {
    std::multiset<std::string> out;
    // The buffer is aligned so events can be read in place. Each event takes its header plus len
    // name bytes, and len 0 marks an open of the watched directory itself rather than of an entry
    // inside it.
    alignas(inotify_event) char buf[8192];
    for (;;) {
      const ssize_t len = read(fd_, buf, sizeof buf);
      if (len <= 0) break;
      for (ssize_t off = 0; off < len;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(buf + off);
        if ((ev->mask & IN_OPEN) != 0 && ev->len == 0) out.insert(dirs_[ev->wd]);
        off += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
    return out;
  }

 private:
  void watch(const std::string& dir) {
    // A directory that can't be watched is skipped, so its opens go unseen.
    const int wd = inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_ONLYDIR);
    if (wd >= 0) dirs_[wd] = dir;
  }
  int fd_;
  std::map<int, std::string> dirs_;
};

// A name stored in capitals needs no read at all. PELK18.EXE reads only the root, because "pelk"
// is stored in lower case, while the file itself is found by its capitals. Wildcards and other
// spellings read their directory, and ".." removes "deep" before anything is read.
TEST_F(DriveTree, AProbeReadsAtMostTheDirectoriesOfItsPath) {
  DirectoryOpens opens(tree_.path());
  ASSERT_TRUE(opens.ok());
  struct Case {
    std::string_view probe;
    std::set<std::string> read;
  };
  // A name stored in capitals, which come first of all its spellings, is
  // found without a read of its directory; another one needs the read, to
  // know which of its spellings stands for it.
  const Case cases[] = {
      {"\\falvoni\\torbine.exe", {}},
      {"\\FALVONI.BAT", {}},
      {"\\PELK\\PELK18.EXE", {root()}},
      {"\\pelk\\pelk19.exe", {root(), at("pelk")}},
      {"\\pelk\\pelk20.exe", {root(), at("pelk")}},
      {"\\pelk\\pelk??.exe", {root(), at("pelk")}},
      {"\\qz??.bat", {root()}},
      {"\\only\\inner.exe", {root(), at("only")}},
      {"\\only\\deep\\..\\inner.exe", {root(), at("only")}},
  };
  (void)opens.opened();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    (void)files_.file_exists(c.probe);
    EXPECT_EQ(opens.opened(), c.read);
  }
  (void)files_.list_files("\\pelk\\pelk??.exe");
  EXPECT_EQ(opens.opened(), (std::set<std::string>{root(), at("pelk")}));
}

// Runs `body` in a child process and gives its exit status. A child that
// cannot set itself up exits with 77.
int in_child(const std::function<int()>& body) {
  // The child ends with _exit so no exit handlers or destructors of the parent's state run in it.
  // An exception gives 1, a failed fork or wait gives 77, and death by a signal gives 128.
  const pid_t pid = fork();
  if (pid == 0) {
    int code = 1;
    try {
      code = body();
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return 77;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// A child without root's power over permissions, else 77.
bool become_nobody() {
  // Supplementary groups and the group id are dropped before the user id, since after setuid the
  // process can no longer change them.
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// Kept indexes let one read of each directory serve every later probe in it: the listing, 96
// tax-data probes and the fixed programs together read the root exactly once.
TEST_F(DriveTree, WhileIndexesAreKeptEachDirectoryIsReadAtMostOnce) {
  DirectoryOpens opens(tree_.path());
  ASSERT_TRUE(opens.ok());
  (void)opens.opens();
  files_.keep_directory_indexes(true);
  // The probes of a start-up: the payroll listing and batch files, 48
  // tax-data years, the fixed programs; most of them miss.
  EXPECT_EQ(files_.list_files("\\pelk\\pelk??.exe").size(), 4U);
  EXPECT_TRUE(files_.file_exists("\\qz??.bat"));
  for (int yy = 12; yy <= 59; ++yy) {
    const std::string y = std::to_string(yy);
    EXPECT_EQ(files_.file_exists("\\morsa" + y + "\\drenul" + y + ".exe"), false) << y;
    EXPECT_EQ(files_.file_exists("\\morsa" + y + "\\morsa" + y + ".bat"), yy == 19) << y;
  }
  for (const char* probe : {"\\falvoni.bat", "\\falvoni\\torbine.exe", "\\gamelto.bat", "\\nerpo.bat", "\\Falvoni.Bat",
                            "\\only\\inner.exe", "\\only\\x.exe"})
    (void)files_.file_exists(probe);
  const std::multiset<std::string> read = opens.opens();
  for (const std::string& dir : std::set<std::string>(read.begin(), read.end())) EXPECT_EQ(read.count(dir), 1U) << dir;
  EXPECT_EQ(read.count(root()), 1U);

  // Kept, an index knows only the names that were there (what it names is
  // still looked at as it is now); dropped, the drive is seen as it is.
  tree_.file("drive/Qz18.Bat");
  ASSERT_EQ(std::remove(at("qz19.bat").c_str()), 0);
  EXPECT_FALSE(files_.file_exists("\\qz18.bat"));
  files_.keep_directory_indexes(false);
  EXPECT_FALSE(files_.file_exists("\\qz19.bat"));
  EXPECT_TRUE(files_.file_exists("\\qz18.bat"));
  EXPECT_EQ(files_.list_files("\\qz??.bat"), std::vector<std::string>{"Qz18.Bat"});
}

// pelk loses all permissions, and FALVONI keeps search but not read. The checks run in a child as
// an unprivileged user, since root ignores these bits, and the child returns the 1-based number of
// the first failing check so the parent can name it.
TEST_F(DriveTree, UnreadableDirectoriesGiveNoAndNothing) {
  ASSERT_EQ(chmod(at("pelk").c_str(), 0), 0);
  ASSERT_EQ(chmod(at("FALVONI").c_str(), 0111), 0);  // searchable, not readable
  ASSERT_EQ(chdir(root().c_str()), 0);
  const std::vector<std::pair<std::string, std::function<bool()>>> checks = {
      {"no file in pelk", [&] { return !files_.file_exists("\\pelk\\pelk19.exe"); }},
      {"no match in pelk", [&] { return !files_.file_exists("\\pelk\\pelk??.exe"); }},
      {"empty listing of pelk", [&] { return files_.list_files("\\pelk\\pelk??.exe").empty(); }},
      {"cd into pelk changes nothing",
       [&] {
         // A cd into an unreadable directory leaves the working directory at the root.
         files_.change_dir("\\pelk\\");
         return cwd() == root();
       }},
      {"the stored name in FALVONI without a read", [&] { return files_.file_exists("\\FALVONI\\TORBINE.EXE"); }},
      {"no match in FALVONI", [&] { return !files_.file_exists("\\FALVONI\\*.EXE"); }},
      {"the root still answers", [&] { return files_.file_exists("\\qz??.bat"); }},
      {"with indexes kept, the stored name in FALVONI still",
       [&] {
         files_.keep_directory_indexes(true);
         // A failed read of FALVONI while indexes are kept must not hide TORBINE.EXE on the later
         // probe either.
         const bool found = files_.file_exists("\\FALVONI\\TORBINE.EXE") && !files_.file_exists("\\FALVONI\\X.EXE") &&
                            files_.file_exists("\\FALVONI\\TORBINE.EXE");
         files_.keep_directory_indexes(false);
         return found;
       }},
  };
  const int code = in_child([&] {
    if (!become_nobody()) return 77;
    for (std::size_t i = 0; i < checks.size(); ++i)
      if (!checks[i].second()) return static_cast<int>(i) + 1;
    return 0;
  });
  // 77 comes from in_child itself or from become_nobody, so the test is skipped rather than
  // failed.
  if (code == 77) GTEST_SKIP() << "cannot drop root's permissions";
  EXPECT_EQ(code, 0) << "failed: "
                     << (code >= 1 && code <= static_cast<int>(checks.size()) ? checks[code - 1].first : "crash");
}

struct Move {
  std::string_view path;
  std::string_view to;  // under the root; "=" for unchanged
};

void PrintTo(const Move& m, std::ostream* os) { *os << '"' << m.path << "\" -> " << m.to; }

class ChangeDir : public DriveTree, public testing::WithParamInterface<Move> {};

// The test starts in "only", so "=" means the move failed and left it there, and relative moves
// such as "deep" or ".." resolve from it. A successful move lands on the stored spelling, for
// example \morsa19 on Morsa19.
TEST_P(ChangeDir, ResolvesFromTheDriveRoot) {
  ASSERT_EQ(chdir(at("only").c_str()), 0);
  files_.change_dir(GetParam().path);
  EXPECT_EQ(cwd(), GetParam().to == "=" ? at("only") : at(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(Paths, ChangeDir,
                         testing::Values(Move{"\\pelk", "pelk"},                      //
                                         Move{"\\pelk\\", "pelk"},                    //
                                         Move{"\\PELK\\", "pelk"},                    //
                                         Move{"\\morsa19", "Morsa19"},                //
                                         Move{"\\MORSA19\\", "Morsa19"},              //
                                         Move{"\\Falvoni", "FALVONI"},                //
                                         Move{"/only/deep/", "only/deep"},            //
                                         Move{"\\", ""},                              //
                                         Move{"\\only\\deep\\..\\..\\pelk", "pelk"},  //
                                         Move{"\\..\\pelk", "pelk"},                  //
                                         Move{"deep", "only/deep"},                   //
                                         Move{"DEEP\\", "only/deep"},                 //
                                         Move{"..", ""},                              //
                                         Move{"..\\..\\..", ""},                      // never above the root
                                         Move{"\\nothere", "="},                      //
                                         Move{"\\pelk\\nothere\\", "="},              //
                                         Move{"\\qz19.bat", "="},                     //
                                         Move{"\\pe*", "="},                          //
                                         Move{"\\pelk\\pelk17.exe\\..\\x", "="},      //
                                         Move{"", "="}),
                         testing_support::named_by([](const Move& m) { return std::string(m.path) + " to " + std::string(m.to); }));

// After a change of directory, a leading backslash still starts at the drive root and relative
// names start in pelk; the drive letter stays 'A'.
TEST_F(DriveTree, AfterChangingDirectoryTheRootStaysTheDrive) {
  files_.change_dir("\\PELK");
  ASSERT_EQ(cwd(), at("pelk"));
  EXPECT_TRUE(files_.file_exists("\\qz19.bat"));
  EXPECT_FALSE(files_.file_exists("qz19.bat"));
  EXPECT_TRUE(files_.file_exists("pelk19.exe"));
  EXPECT_EQ(files_.list_files("pelk1.exe"), std::vector<std::string>{"pelk1.exe"});
  EXPECT_EQ(files_.drive_letter(), 'A');
}

// Names that differ only in letter case, made in either order: the first in
// character order (capitals first, accented ones too) stands for them all,
// for every probe, listing and change of directory, whether it is found by
// its capitals, read from the directory or kept.
TEST(CaseTwins, TheFirstInCharacterOrderStandsForThemAll) {
  // Each pair: what stands for both, then its twin; a name ending in "/" is
  // a directory.
  const std::vector<std::vector<std::string>> pairs = {
      {"MORSA23/", "morsa23/drenul23.exe", "morsa23/morsa23.bat"},  // the empty one first
      {"MORSA22/DRENUL22.EXE", "MORSA22/MORSA22.BAT", "morsa22/"},
      {"Morsa21/drenul21.exe", "Morsa21/morsa21.bat", "morsa21/"},  // no spelling in capitals
      {"QZ19.BAT/", "qz19.bat"},
      {"Qz18.bat", "qz18.bat"},
      {"T\xC3\x81RGY.EXE/", "t\xC3\xA1rgy.exe"},  // TÁRGY.EXE before tárgy.exe, whatever their bytes in 852
  };
  // Each of the four runs builds a fresh tree, either creating the twins before their partners or
  // after, and with indexes kept or not. The answers must not depend on the order of creation or
  // on the index.
  for (const bool reversed : {false, true}) {
    for (const bool keep : {false, true}) {
      SCOPED_TRACE(testing::Message() << (reversed ? "twins made first" : "made in order") << (keep ? ", kept" : ""));
      TempTree tree;
      test_tree::CwdGuard cwd_guard;
      for (auto names : pairs) {
        if (reversed) std::reverse(names.begin(), names.end());
        for (const std::string& name : names)
          name.back() == '/' ? (void)tree.dir(name.substr(0, name.size() - 1)) : (void)tree.file(name);
      }
      sys::PosixFileSystem files(tree.path());
      files.keep_directory_indexes(keep);
      // MORSA23 is an empty directory and stands for morsa23, so its files are not found. QZ19.BAT
      // and TÁRGY.EXE are directories standing for plain files, so those probes fail and only
      // Qz18.bat is listed.
      EXPECT_FALSE(files.file_exists("\\morsa23\\drenul23.exe"));
      EXPECT_FALSE(files.file_exists("\\morsa23\\morsa23.bat"));
      EXPECT_TRUE(files.file_exists("\\morsa22\\drenul22.exe"));
      EXPECT_TRUE(files.file_exists("\\MORSA21\\MORSA21.BAT"));
      EXPECT_FALSE(files.file_exists("\\qz19.bat"));
      EXPECT_FALSE(files.file_exists("\\t\xA0rgy.exe"));  // tárgy.exe
      EXPECT_EQ(files.list_files("\\qz??.bat"), std::vector<std::string>{"Qz18.bat"});
      EXPECT_EQ(files.list_files("\\*.exe"), std::vector<std::string>{});
      const struct {
        std::string_view path;
        std::string to;
      } moves[] = {
          {"\\morsa23\\", "MORSA23"}, {"\\MORSA22\\", "MORSA22"}, {"\\morsa22", "MORSA22"}, {"\\morsa21", "Morsa21"}};
      for (const auto& move : moves) {
        files.change_dir(move.path);
        EXPECT_EQ(test_tree::current_dir(), tree.at(move.to)) << move.path;
      }
    }
  }
}

// A trailing slash on the root changes nothing: three steps up from only/deep stop at the root,
// and outside.bat stays out of reach.
TEST_F(DriveTree, ARootGivenWithATrailingSlashIsTheSameDrive) {
  sys::PosixFileSystem files(root() + "/");
  ASSERT_EQ(chdir(at("only/deep").c_str()), 0);
  files.change_dir("..\\..\\..");
  EXPECT_EQ(cwd(), root());
  EXPECT_FALSE(files.file_exists("\\..\\outside.bat"));
}

struct Mount {
  std::string_view dir;
  std::string_view root;
};

// The table uses the /proc/self/mountinfo layout, with the mount point as the fifth field and
// octal escapes such as \040 for a blank. The longest mount point wins only on a whole component,
// so "/homes" falls back to "/". A broken line is skipped, and an empty or unreadable table or a
// relative directory gives "/".
TEST(MountPoint, IsTheLongestMountPointHoldingTheDirectory) {
  const std::string table =
      "22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
      "30 22 8:2 / /home rw,relatime - ext4 /dev/sda2 rw\n"
      "31 30 8:2 /data/drive /home/user/drive\\040c rw,relatime - ext4 /dev/sda2 rw\n"
      "32 22 0:40 / /mnt/x rw - tmpfs tmpfs rw\n"
      "33 22 0:41 / /mnt/xy rw - tmpfs tmpfs rw\n"
      "34 22 0:42 / /mnt/back\\134slash rw - tmpfs tmpfs rw\n"
      "35 22 0:43 / /mnt/x rw - tmpfs tmpfs rw\n"
      "broken line\n";
  const Mount cases[] = {
      {"/home/user/drive c/pelk", "/home/user/drive c"},  // a bind mount, blank escaped
      {"/home/user/drive c", "/home/user/drive c"},
      {"/home/user/drive", "/home"},
      {"/home/user/drive cx", "/home"},
      {"/home", "/home"},
      {"/homes", "/"},
      {"/mnt/xy/z", "/mnt/xy"},
      {"/mnt/x", "/mnt/x"},
      {"/mnt/x/y", "/mnt/x"},
      {"/mnt/back\\slash/y", "/mnt/back\\slash"},
      {"/usr/bin", "/"},
      {"/", "/"},
  };
  for (const Mount& m : cases) EXPECT_EQ(sys::mount_point_for(m.dir, table), m.root) << m.dir;
  EXPECT_EQ(sys::mount_point_for("/home/user", ""), "/");
  EXPECT_EQ(sys::mount_point_for("/home/user", "garbage\n\n1 2\n"), "/");
  EXPECT_EQ(sys::mount_point_for("relative/dir", table), "/");
}

// Runs `body` in a child with a mount table of its own; its text comes back.
// Empty when the child cannot have one.
std::string in_own_mount_namespace(const std::function<std::string()>& body) {
  // The child makes every mount private after unshare, so its bind mount stays out of the parent's
  // namespace. The parent closes its write end before reading, so the read ends at end of file.
  int fds[2];
  if (pipe(fds) != 0) return {};
  const int code = in_child([&] {
    close(fds[0]);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
    const std::string out = body();
    return write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1;
  });
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  return code == 0 ? text : std::string();
}

// The bind mount puts source under a directory name containing a blank. A default PosixFileSystem
// started in sub/dir takes the mount point as its root and finds marker.bat by its capitals.
TEST_F(DriveTree, TheDefaultDriveIsTheMountHoldingTheStartDirectory) {
  tree_.file("source/marker.bat");
  tree_.dir("source/sub/dir");
  const std::string mounted = tree_.dir("mount point");
  const std::string result = in_own_mount_namespace([&] {
    if (mount(tree_.at("source").c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0) return std::string();
    if (chdir((mounted + "/sub/dir").c_str()) != 0) return std::string();
    sys::PosixFileSystem files;
    return files.drive_root() + (files.file_exists("\\MARKER.BAT") ? "|found" : "|missing");
  });
  if (result.empty()) GTEST_SKIP() << "no mount namespace of our own here";
  EXPECT_EQ(result, mounted + "|found");
}

// An empty tmpfs over /proc hides the mount table, so the drive root falls back to "/".
TEST_F(DriveTree, WithoutAMountTableTheDriveIsTheSystemRoot) {
  const std::string result = in_own_mount_namespace([&] {
    if (mount("none", "/proc", "tmpfs", 0, nullptr) != 0) return std::string();
    if (chdir(root().c_str()) != 0) return std::string();
    sys::PosixFileSystem files;
    return files.drive_root();
  });
  if (result.empty()) GTEST_SKIP() << "no mount namespace of our own here";
  EXPECT_EQ(result, "/");
}

}  // namespace
