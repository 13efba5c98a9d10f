// The line on standard error when the typed name opens no input file: the
// reason of the failed open, and hints when the folder holds a file whose
// name differs from the typed one only in capitals or blanks.
#include "run/input_name.h"

#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/dos_file.h"
#include "support/test_support.h"

namespace {

// Tries to open `typed` in a folder that holds the files `present`.
class TypedName : public testing::Test {
 protected:
  std::string ReasonFor(const std::string& typed) {
    EXPECT_EQ(DosFile::OpenForReading(typed), nullptr) << typed;
    return NoInputFileReason(typed, true);
  }
  ScratchDir folder{true};
};

TEST_F(TypedName, OfAFileThatIsNotThereSaysNoSuchFile) {
  EXPECT_EQ(ReasonFor("ABSENT.TXT"), "ABSENT.TXT: no such file");
}

TEST_F(TypedName, InOtherCapitalsOrWithStrayBlanksNamesTheFileMeant) {
  WriteFile("COOKBOOK.TXT", "");
  struct Case {
    const char* typed;
    const char* reason;
  };
  const Case cases[] = {
      {"cookbook.txt", "cookbook.txt: no such file (did you mean COOKBOOK.TXT?)"},
      {"Cookbook.Txt", "Cookbook.Txt: no such file (did you mean COOKBOOK.TXT?)"},
      {"COOKBOOK.TXT ",
       "\"COOKBOOK.TXT \": no such file (the name ends with a blank; did you mean COOKBOOK.TXT?)"},
      {" COOKBOOK.TXT",
       "\" COOKBOOK.TXT\": no such file (the name begins with a blank; did you mean "
       "COOKBOOK.TXT?)"},
      {"COOK BOOK.TXT",
       "COOK BOOK.TXT: no such file (the name holds a blank; did you mean COOKBOOK.TXT?)"},
      {"COOKBOOK.TXT\t",
       "\"COOKBOOK.TXT\\x09\": no such file (the name ends with a blank; did you mean "
       "COOKBOOK.TXT?)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonFor(c.typed), c.reason) << c.typed;
}

TEST_F(TypedName, WithABlankTheFolderDoesNotExplainGetsNoHint) {
  // Nothing like it is here, so the blank may be meant: it is not remarked on.
  WriteFile("OTHER BOOK.TXT", "");
  EXPECT_EQ(ReasonFor("MY BOOK.TXT"), "MY BOOK.TXT: no such file");
  EXPECT_EQ(ReasonFor("other book.txt"),
            "other book.txt: no such file (did you mean OTHER BOOK.TXT?)");
}

TEST_F(TypedName, OfAFolderSaysSoAndSuggestsNoFolder) {
  ::mkdir("BOOKS", 0755);
  EXPECT_EQ(ReasonFor("BOOKS"), "BOOKS: is a directory");
  EXPECT_EQ(ReasonFor("books"), "books: no such file");
}

TEST_F(TypedName, ThatLeadsIntoAnotherFolderIsNotSearchedForHints) {
  WriteFile("COOKBOOK.TXT", "");
  EXPECT_EQ(ReasonFor("./cookbook.txt"), "./cookbook.txt: no such file");
}

TEST_F(TypedName, EmptyOrNeverTypedSaysWhatHappened) {
  EXPECT_EQ(DosFile::OpenForReading(""), nullptr);
  EXPECT_EQ(NoInputFileReason("", true), "no file name was typed");
  EXPECT_EQ(NoInputFileReason("", false), "standard input ended before a file name came");
}

}  // namespace
