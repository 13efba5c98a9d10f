// The loop and the writing helpers of the first passes into Meal-Master.
#include "to_mealmaster/first_pass.h"

#include "recipe/fixed_lines.h"
#include "recipe/words.h"
#include "recipe/work_file.h"
#include "to_mealmaster/mealmaster_rewrite.h"
#include "to_mealmaster/mealmaster_second_pass.h"

namespace {

// Rules are tried in table order and the first match wins, so moving a table entry can change the
// result. The pointer leads into the caller's table. Null sends the line to the ingredient
// rewriting.
const FirstPassRule* FirstRuleThatApplies(std::span<const FirstPassRule> rules,
                                          std::string_view line) {
  for (const FirstPassRule& rule : rules) {
    if (rule.applies(line)) return &rule;
  }
  return nullptr;
}

}  // namespace

// The new line is written from where the rewriting built it, without a
// copy into the line read.
void WriteRewritten(FirstPass& pass, std::string_view& line) {
  std::string_view rewritten = RewrittenMealMasterIngredient(line);
  pass.WriteLine(rewritten);
  // A rewritten line keeps the line end of the line it came from.
  if (line.ends_with('\n') && !rewritten.ends_with('\n')) pass.Write("\n");
}

void FirstPass::Write(std::string_view text) {
  // Empty text leaves work_open as it was, and back() needs at least one character.
  if (text.empty()) return;
  work.Write(text);
  work_open = text.back() != '\n';
}

void FirstPass::WriteLine(std::string_view line) {
  if (line.empty()) return;
  work.WriteLine(line);
  work_open = line.back() != '\n';
}

int RunMealMasterFirstPass(const FirstPassConversion& conversion) {
  std::unique_ptr<DosFile> work = CreateWorkFile();
  if (conversion.vittles_mode) iVittlesPass = 1;
  StartSecondPass(*work, *fpSplit[kMealMaster], SettleMealMasterBodies);
  FirstPass pass{LineReader(*fpSplit[conversion.source]), *work};
  // The line as read, where the read left it: a rule that reads on sets it
  // to the next line.
  std::string_view line;
  for (;;) {
    if (pass.line_waiting) {
      // The flag is cleared before the rules run, so a line handed back is taken once. No read is
      // needed: the rule already set `line` through its reference.
      pass.line_waiting = false;
    } else if (!pass.source.NextView()) {
      break;
    } else {
      line = pass.source.view();
    }
    // The rest of a line too long for one read follows its first piece.
    if (pass.source.rest_of_line() && pass.work_open) {
      // Later pieces skip the rules only while the output line is open. After a rule that closed
      // its line, as WriteNote does, the next piece goes through the rules like a new line.
      pass.WriteLine(line);
      continue;
    }
    if (const FirstPassRule* rule = FirstRuleThatApplies(conversion.rules, line)) {
      rule->write(pass, line);
    } else {
      WriteRewritten(pass, line);
    }
  }
  FinishPasses(work, conversion.pass1_message);
  // FindMeasure reads this global at each rewriting, so it is cleared only after FinishPasses.
  if (conversion.vittles_mode) iVittlesPass = 0;
  return 0;
}

void ReadNextLine(FirstPass& pass, std::string_view& line) {
  pass.source.NextView();
  line = pass.source.view();
}

void DropNextLineIfItHoldsNoWord(FirstPass& pass, std::string_view& line) {
  ReadNextLine(pass, line);
  if (!HoldsNoWord(line)) pass.line_waiting = true;
}

std::string_view FieldText(std::string_view line, size_t from, std::string_view label) {
  std::string_view skipped = line.substr(0, from < line.size() ? from : line.size());
  // find would report an empty label at position 0, so it counts as not found.
  size_t label_at = label.empty() ? std::string_view::npos : skipped.find(label);
  // With from 7 and label "Title:", "Title: Soup" skips only the label and a blank and gives
  // "Soup". "Title:Soup" would lose its "S", so the text is taken from right after the label
  // instead.
  bool only_label = label_at == std::string_view::npos
                        ? HoldsNoWord(skipped)
                        : HoldsNoWord(skipped.substr(0, label_at)) &&
                              HoldsNoWord(skipped.substr(label_at + label.size()));
  if (only_label) return TextFrom(line, from);
  if (!label.empty() && MarkerLeads(line, label)) {
    return line.substr(line.find(label) + label.size());
  }
  return line;
}

std::string_view TextFrom(std::string_view line, size_t from) {
  return from < line.size() ? line.substr(from) : std::string_view();
}

void AppendCommaPieces(std::string_view text, std::string& out) {
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    // "a,,b" becomes "a b ". A line end stays in the last piece, before the added blank, which
    // CategoriesLine relies on when it trims.
    if (comma > start) {
      out.append(text.substr(start, comma - start));
      out += ' ';
    }
    start = comma + 1;
  }
}

void WriteFieldLine(FirstPass& pass, std::string_view prefix, std::string_view text) {
  pass.Write(prefix);
  pass.Write(text);
  if (!text.ends_with('\n')) pass.Write("\n");
}

void WriteCopiedLine(FirstPass& pass, std::string_view line) {
  pass.Write(line);
  // A piece whose line continues stays open, so the main loop can add the rest.
  if (!line.empty() && !line.ends_with('\n') && !pass.source.continues()) pass.Write("\n");
}

void WriteNote(FirstPass& pass, std::string_view line) {
  // A line of blanks alone has no such position and leaves just the prefix.
  size_t text_at = line.find_first_not_of(" \t");
  pass.Write(kNotePrefix);
  pass.Write(TextFrom(line, text_at == std::string_view::npos ? line.size() : text_at));
  if (!line.ends_with('\n')) pass.Write("\n");
}

void WriteMMHeader(FirstPass& pass) {
  pass.Write(szMMHeader);
  pass.Write("\n");
}

void WriteMMEnd(FirstPass& pass) {
  pass.Write(szMMEnd);
  pass.Write("\n");
}

// The unused view is there to match FirstPassRule::write.
void WriteEndInstead(FirstPass& pass, std::string_view&) { WriteMMEnd(pass); }
