// The loop and the writing helpers of the first passes into Meal-Master.
#include "to_mealmaster/first_pass.h"

#include "platform/console.h"
#include "recipe/fixed_lines.h"
#include "recipe/work_file.h"
#include "to_mealmaster/mealmaster_rewrite.h"
#include "to_mealmaster/mealmaster_second_pass.h"

namespace {

const FirstPassRule* FirstRuleThatApplies(std::span<const FirstPassRule> rules,
                                          std::string_view line) {
  for (const FirstPassRule& rule : rules) {
    if (rule.applies(line)) return &rule;
  }
  return nullptr;
}

}  // namespace

int RunMealMasterFirstPass(const FirstPassConversion& conversion) {
  std::unique_ptr<DosFile> work = CreateWorkFile();
  if (conversion.vittles_mode) iVittlesPass = 1;
  FirstPass pass{*fpSplit[conversion.source], *work};
  Line line;
  for (;;) {
    line.Clear();
    if (!pass.source.ReadLine(line)) break;
    if (const FirstPassRule* rule = FirstRuleThatApplies(conversion.rules, line.view())) {
      rule->write(pass, line);
    } else {
      bool had_line_end = line.view().ends_with('\n');
      RewriteMealMasterIngredient(&line);
      pass.work.Write(line.view());
      // A rewritten line cut to length keeps the line end of the line it came from.
      if (had_line_end && !line.view().ends_with('\n')) pass.work.Write("\n");
    }
  }
  CloseWorkFile(work);
  ConsoleWrite(conversion.pass1_message);
  MealMasterSecondPass();
  if (conversion.vittles_mode) iVittlesPass = 0;
  return 0;
}

void ReadNextLine(FirstPass& pass, Line& line) {
  line.Clear();
  pass.source.ReadLine(line);
}

std::string_view TextFrom(std::string_view line, size_t from) {
  return from < line.size() ? line.substr(from) : std::string_view();
}

void AppendCommaPieces(std::string_view text, std::string& out) {
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    if (comma > start) {
      out.append(text.substr(start, comma - start));
      out += ' ';
    }
    start = comma + 1;
  }
}

void WriteFieldLine(FirstPass& pass, std::string_view prefix, std::string_view text) {
  pass.work.Write(prefix);
  pass.work.Write(text);
  if (!text.ends_with('\n')) pass.work.Write("\n");
}

void WriteCopiedLine(FirstPass& pass, std::string_view line) {
  pass.work.Write(line);
  if (!line.empty() && !line.ends_with('\n') && line.size() < Line::kReadLimit) {
    pass.work.Write("\n");
  }
}

void WriteMMHeader(FirstPass& pass) {
  pass.work.Write(szMMHeader);
  pass.work.Write("\n");
}

void WriteMMEnd(FirstPass& pass) {
  pass.work.Write(szMMEnd);
  pass.work.Write("\n");
}

void WriteEndInstead(FirstPass& pass, Line&) { WriteMMEnd(pass); }
