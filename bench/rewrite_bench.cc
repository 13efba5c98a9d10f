// Lines per second of the two ingredient rewriters: on a mix of the lines
// they meet in a recipe body (ingredient lines with every measure of the
// bundled measure list, fractions, far measures, lines that end with an
// ingredient name, numbered steps, times and plain direction text), and on
// each kind of line alone: a quantity with a measure, a quantity without one,
// a direction, an empty line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/line.h"
#include "lists/reference_lists.h"
#include "to_mealmaster/mealmaster_rewrite.h"

// The CompuChef rewriter is measured once its header exists.
#if __has_include("to_compuchef/compuchef_rewrite.h")
#include "to_compuchef/compuchef_rewrite.h"
#define RECXLATE_HAVE_COMPUCHEF_REWRITE 1
#endif

namespace {

// A small fixed generator, so every run measures the same lines.
struct Draw {
  unsigned state = 6;
  unsigned Next(unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  }
};

std::string Trimmed(std::string_view entry) {
  size_t first = entry.find_first_not_of(" \n");
  size_t last = entry.find_last_not_of(" \n");
  if (first == std::string_view::npos) return "";
  return std::string(entry.substr(first, last - first + 1));
}

const char* const kDirections[] = {
    "Bake at 350 degrees for 45 minutes, or until golden.\n",
    "1. Mix the dry ingredients in a large bowl.\n",
    "2) Stir in the milk a little at a time.\n",
    "10 minutes more, then turn off the heat.\n",
    "5 minutes before serving, add the herbs.\n",
    "  Cover and chill at least 2 hours before serving.\n",
    "Pour into a greased 9 x 13 inch pan and smooth the top.\n",
    "\n",
    "Serve hot with crusty bread.\n",
    "1.5 cups of the sauce go over the top.\n",
};

// About two ingredient lines for every other line, as in a recipe body.
std::vector<std::string> RecipeBodyLines() {
  std::vector<std::string> measures, ingredients;
  for (int i = 0; i < iNumMeasures; ++i) measures.push_back(Trimmed(MeasureEntry(i)));
  for (int i = 0; i < iNumIngredients; ++i) {
    ingredients.push_back(Trimmed(IngredientEntry(i)));
  }
  if (measures.empty()) measures.push_back("cup");
  if (ingredients.empty()) ingredients.push_back("flour");

  static const char* const kFractions[] = {"1/2", "1/3", "3/4", "1/4", "2/3", "1/8"};
  Draw draw;
  std::vector<std::string> lines;
  for (int n = 0; n < 3000; ++n) {
    const std::string& m = measures[draw.Next(measures.size())];
    const std::string& food = ingredients[draw.Next(ingredients.size())];
    std::string q = std::to_string(1 + draw.Next(12));
    std::string frac = kFractions[draw.Next(6)];
    std::string line;
    switch (draw.Next(9)) {
      case 0: case 1: line = q + " " + m + " " + food; break;
      case 2: line = q + " " + frac + " " + m + " " + food; break;
      case 3: line = frac + " " + m + " " + food + ", chopped"; break;
      case 4: line = q + " " + food; break;
      case 5: line = q + " large " + m + " " + food; break;
      case 6: line = "Salt and pepper to taste, or some     " + food; break;
      default: line = kDirections[draw.Next(std::size(kDirections))]; break;
    }
    if (line.back() != '\n') line += '\n';
    if (line.size() > Line::kReadLimit) line.resize(Line::kReadLimit);
    lines.push_back(line);
  }
  return lines;
}

// Loads MEASLIST.TXT and INGRLIST.TXT from RECXLATE_LISTS, or from the
// bundled data folder; returns to the working directory afterwards.
void LoadLists() {
  const char* dir = std::getenv("RECXLATE_LISTS");
  std::string lists = dir ? dir : RECXLATE_DATA_DIR;
  char here[4096];
  if (::getcwd(here, sizeof here) == nullptr || ::chdir(lists.c_str()) != 0) {
    std::fprintf(stderr, "rewrite_bench: cannot enter %s\n", lists.c_str());
    std::exit(2);
  }
  LoadReferenceLists();
  if (::chdir(here) != 0) std::exit(2);
}

template <void (*Rewrite)(Line*)>
void RewriteLines(benchmark::State& state) {
  static const std::vector<std::string> lines = RecipeBodyLines();
  Line line;
  size_t next = 0;
  for (auto _ : state) {
    line.Assign(lines[next]);
    Rewrite(&line);
    benchmark::DoNotOptimize(line.length);
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = lines");
}

// The lines of one kind, for the time of each kind of line on its own.
enum class Kind { kWithMeasure, kWithoutMeasure, kDirection, kEmpty };

std::vector<std::string> LinesOfKind(Kind kind) {
  std::vector<std::string> measures, ingredients;
  for (int i = 0; i < iNumMeasures; ++i) measures.push_back(Trimmed(MeasureEntry(i)));
  for (int i = 0; i < iNumIngredients; ++i) {
    ingredients.push_back(Trimmed(IngredientEntry(i)));
  }
  if (measures.empty()) measures.push_back("cup");
  if (ingredients.empty()) ingredients.push_back("flour");
  static const char* const kFractions[] = {"1/2", "1/3", "3/4", "1/4", "2/3", "1/8"};
  Draw draw;
  std::vector<std::string> lines;
  for (int n = 0; n < 1000; ++n) {
    const std::string& m = measures[draw.Next(measures.size())];
    const std::string& food = ingredients[draw.Next(ingredients.size())];
    std::string q = std::to_string(1 + draw.Next(12));
    std::string frac = kFractions[draw.Next(6)];
    std::string line;
    switch (kind) {
      case Kind::kWithMeasure:
        line = (draw.Next(3) == 0 ? frac : q) + " " + m + " " + food + "\n";
        break;
      case Kind::kWithoutMeasure:
        line = (draw.Next(3) == 0 ? frac : q) + " " + food + "\n";
        break;
      case Kind::kDirection:
        line = kDirections[draw.Next(std::size(kDirections) - 1)];
        break;
      case Kind::kEmpty:
        line = "\n";
        break;
    }
    lines.push_back(line);
  }
  return lines;
}

// The whole-line form, with one reused buffer as the passes use it.
template <void (*Rewrite)(std::string*), Kind kKind>
void RewriteWholeLines(benchmark::State& state) {
  static const std::vector<std::string> lines = LinesOfKind(kKind);
  std::string line;
  line.reserve(256);
  size_t next = 0;
  for (auto _ : state) {
    line.assign(lines[next]);
    Rewrite(&line);
    benchmark::DoNotOptimize(line.data());
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = lines");
}

}  // namespace

BENCHMARK(RewriteLines<RewriteMealMasterIngredient>)->Name("RewriteMealMasterIngredient");
BENCHMARK(RewriteWholeLines<RewriteMealMasterIngredient, Kind::kWithMeasure>)
    ->Name("RewriteMealMasterIngredient/QuantityWithMeasure");
BENCHMARK(RewriteWholeLines<RewriteMealMasterIngredient, Kind::kWithoutMeasure>)
    ->Name("RewriteMealMasterIngredient/QuantityWithoutMeasure");
BENCHMARK(RewriteWholeLines<RewriteMealMasterIngredient, Kind::kDirection>)
    ->Name("RewriteMealMasterIngredient/Direction");
BENCHMARK(RewriteWholeLines<RewriteMealMasterIngredient, Kind::kEmpty>)
    ->Name("RewriteMealMasterIngredient/EmptyLine");
#ifdef RECXLATE_HAVE_COMPUCHEF_REWRITE
BENCHMARK(RewriteLines<RewriteCompuChefIngredient>)->Name("RewriteCompuChefIngredient");
BENCHMARK(RewriteWholeLines<RewriteCompuChefIngredient, Kind::kWithMeasure>)
    ->Name("RewriteCompuChefIngredient/QuantityWithMeasure");
BENCHMARK(RewriteWholeLines<RewriteCompuChefIngredient, Kind::kWithoutMeasure>)
    ->Name("RewriteCompuChefIngredient/QuantityWithoutMeasure");
BENCHMARK(RewriteWholeLines<RewriteCompuChefIngredient, Kind::kDirection>)
    ->Name("RewriteCompuChefIngredient/Direction");
BENCHMARK(RewriteWholeLines<RewriteCompuChefIngredient, Kind::kEmpty>)
    ->Name("RewriteCompuChefIngredient/EmptyLine");
#endif

int main(int argc, char** argv) {
  LoadLists();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
