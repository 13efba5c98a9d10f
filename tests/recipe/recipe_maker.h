// Realistic recipes of the seven formats, made at random from a seed, for the
// property tests of the conversions. Each recipe follows its format's layout
// and varies what a careful user's file varies: lines longer than one read,
// markers and dashes inside lines of text, lines of text where the layout
// expects a fixed or empty line, values in the header, notes, sub-headings,
// and ingredient lines that the ingredient rewriting has trouble with. The
// bodies hold no start or end marker of any format at the start of a line.
#ifndef RECXLATE_TESTS_RECIPE_RECIPE_MAKER_H_
#define RECXLATE_TESTS_RECIPE_RECIPE_MAKER_H_

#include <random>
#include <string>
#include <vector>

#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"

namespace words_kept {

// Makes a recipe as a list of lines: Recipe empties lines_, the method for the format appends to
// it, and Recipe joins the lines into one text. The varying parts come from Pick, directly or
// through Chance and OneOf, and each draw advances the one generator. A recipe therefore depends
// on the seed and on the draws made before it, and a draw added, removed or moved changes what
// follows. The format methods append without clearing, so they have to be reached through Recipe.
class RecipeMaker {
 public:
  explicit RecipeMaker(unsigned seed) : random_(seed) {}

  // `count` recipes of `format`, one after the other, with LF line ends.
  std::string Collection(RecipeFormatId format, int count) {
    // The generator runs on from one recipe to the next, so they differ. A count of zero or less
    // gives an empty text.
    std::string text;
    for (int i = 0; i < count; ++i) text += Recipe(format);
    return text;
  }

  std::string Recipe(RecipeFormatId format) {
    lines_.clear();
    switch (format) {
      case kLarderly: Larderly(); break;
      case kMealMaster: MealMaster(); break;
      case kCompuChef: CompuChef(); break;
      case kMrs: Mrs(); break;
      case kTabulet: Tabulet(); break;
      case kVittles: Vittles(); break;
      case kOther: Other(); break;
      // A format without a layout here adds no lines and gives an empty text.
      default: break;
    }
    std::string text;
    // The last line gets its line feed too, so recipes can be put one after the other without
    // running together.
    for (const std::string& line : lines_) text += line + "\n";
    return text;
  }

 private:
  // Both ends are included, and low must not be above high. The standard fixes the numbers of
  // std::mt19937 but not how this distribution maps them, so one seed can give other recipes under
  // another standard library.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Chance(15) holds for the draws 1 to 15 of 100; 0 would never hold and 100 always would.
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  template <size_t N>
  const char* OneOf(const char* const (&choices)[N]) {
    // N comes from the array itself, so a list can grow without a count to keep in step. Pick
    // includes its upper end, hence the 1 taken off: ten titles are drawn as 0 to 9.
    return choices[Pick(0, static_cast<int>(N) - 1)];
  }
  // Takes a line without its line end, which Recipe adds; an empty string becomes an empty line.
  void Add(const std::string& line) { lines_.push_back(line); }

  std::string Title() {
    static const char* const kTitles[] = {
        "Banana Nut Bread", "County Fair Chili", "Lemon Bars",     "Split Pea Soup",
        "Apple Crisp",      "Swedish Meatballs", "Creamy Coleslaw", "Honey Almond Granola",
        "Stuffed Green Peppers", "Skillet Cornbread"};
    std::string title = OneOf(kTitles);
    // The addition is 62 characters, so even the shortest title, of 10, grows to 72.
    if (Chance(15)) title += " from Aunt Bea's Kitchen Drawer, the Version with Extra Nutmeg";
    return title;
  }

  std::vector<std::string> Keywords() {
    static const char* const kKeywords[] = {"Breads", "Quick",     "Fruit",   "Soups",
                                            "Beef",   "Main dish", "Desserts", "Mexican"};
    std::vector<std::string> keywords;
    int count = Pick(1, 4);
    // Each draw is made from the full list, so a keyword can come twice in one recipe.
    for (int i = 0; i < count; ++i) keywords.push_back(OneOf(kKeywords));
    return keywords;
  }

  static std::string Joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    // The separator goes before each word but the first, so none is left at the end, and an empty
    // list gives an empty text.
    for (size_t i = 0; i < words.size(); ++i) text += (i ? between : "") + words[i];
    return text;
  }

  std::string Food() {
    static const char* const kFoods[] = {
        "all-purpose flour", "sugar",           "brown sugar, packed", "butter, softened",
        "milk",              "water",           "rolled oats",         "chopped walnuts",
        "grated cheddar",    "ground beef",     "diced tomatoes",      "kidney beans, drained",
        "chicken broth",     "vegetable oil",   "vanilla",             "lemon juice",
        "long grain rice",   "frozen corn, thawed"};
    return OneOf(kFoods);
  }

  // A quantity, a measure word the rewriting turns into a code, and a food.
  std::string PlainIngredient() {
    static const char* const kQuantities[] = {"1",   "2",   "3",     "4",    "6",   "8",
                                              "12",  "1/2", "3/4",   "1/4",  "1/3", "1 1/2",
                                              "2 1/4"};
    static const char* const kUnits[] = {"cups",   "cup",    "tablespoons", "tablespoon",
                                         "teaspoons", "teaspoon", "tsp", "tbsp", "pounds",
                                         "pound",  "ounces", "pints",  "quarts", "cans"};
    std::string line = std::string(OneOf(kQuantities)) + " ";
    // One line in five has no measure word, so the food follows the number directly, as in "2
    // milk".
    if (Chance(80)) line += std::string(OneOf(kUnits)) + " ";
    return line + Food();
  }

  // Lines that the rewriting before its own fixes mangles; they are checked
  // once those fixes are in.
  std::string HardIngredient() {
    // PlainIngredient cannot make these: 1/16 is not among its quantities, and a size in brackets
    // or a word such as "large" never stands between its number and its measure.
    static const char* const kHard[] = {
        "1/16 teaspoon cayenne",     "1 (15 oz.) can black beans, rinsed", "4 cloves garlic, minced",
        "1 gallon milk",             "1 package dry yeast",                "1 pinch nutmeg",
        "3 large cans tomatoes",     "6 slices bacon",                     "1 medium head cabbage",
        "2 cups flour, sifted twice with the baking powder and the salt"};
    return OneOf(kHard);
  }

  std::string Ingredient() { return Chance(15) ? HardIngredient() : PlainIngredient(); }

  // A sentence of direction text, `words` words long, ending in a full stop.
  std::string Sentence(int words) {
    static const char* const kWords[] = {
        "stir", "the",  "mixture", "into", "pan",   "and",    "bake",  "until", "golden",
        "brown", "heat", "oven",   "to",   "350",   "F",      "cover", "simmer", "for",
        "minutes", "serve", "hot", "with", "bread", "chill", "well",  "before", "serving",
        "mix",  "gently", "in",    "a",    "large", "bowl",  "season", "taste", "drain",
        "set",  "aside", "whisk",  "eggs", "9x13",  "dish",  "pour",  "sauce", "over"};
    // "Then" counts as the first word, so the loop starts at 1: three words give "Then stir the."
    // It also keeps a sentence from beginning with a number, though 350 and 9x13 are in the list.
    std::string text = "Then";
    for (int i = 1; i < words; ++i) text += std::string(" ") + OneOf(kWords);
    return text + ".";
  }

  std::string Direction() {
    // One draw decides among all the kinds, so the limits add up: 1 to 20 a long sentence, 21 to
    // 25 a marker text, 26 to 28 the line without a full stop, and the remaining 72 in 100 a short
    // sentence.
    int kind = Pick(1, 100);
    if (kind <= 20) return Sentence(Pick(14, 45));  // past one read
    if (kind <= 25) return OneOf(kMarkerTexts);
    if (kind <= 28) return "Layer the potatoes in the dish and dot with butter";
    return Sentence(Pick(3, 12));
  }

  // Text that holds a section marker or dashes and is no label or heading.
  static constexpr const char* kMarkerTexts[] = {
      "Follow the DIRECTIONS on the package.",  "Read the Ingredients: twice before you start.",
      "===== Serving notes =====",              "Bake --- or fry --- until done.",
      "Check the DIRECTIONS - they matter.",    "Directions: stir well, then rest.",
      "INGREDIENTS - for the crust as well"};

  void Directions(const std::string& indent) {
    int count = Pick(1, 5);
    // With an empty indent a marker text starts in the first column, as "===== Serving notes
    // =====" can in a Larderly recipe.
    for (int i = 0; i < count; ++i) Add(indent + Direction());
  }

  std::string DashedHeading() {
    static const char* const kHeadings[] = {
        "-----Topping-----", "----- FOR THE SAUCE -----",
        "------------------------------------------------------------ Garnish"};
    return OneOf(kHeadings);
  }

  void Larderly() {
    Add(std::string(szLDBegin));
    Add((Chance(50) ? "Title: " : " Title: ") + Title());
    Add("Keywords: " + Joined(Keywords(), ", "));
    // Three times in ten, text stands where the layout has an empty line.
    Add(Chance(70) ? "" : "Makes one 9-inch pan, about 12 pieces.");
    if (Chance(70)) Add("Servings: " + std::to_string(Pick(2, 12)));
    if (Chance(60)) Add("INGREDIENTS -");
    int count = Pick(2, 7);
    for (int i = 0; i < count; ++i) Add(Ingredient());
    // A heading is added together with an ingredient, so it never stands without a line under it.
    if (Chance(40)) {
      Add(DashedHeading());
      Add(Ingredient());
    }
    // These labels come after the ingredients, where a reader that looks for header labels
    // anywhere would take them for a second header.
    if (Chance(15)) Add("Keywords: Holiday");
    if (Chance(15)) Add("Title: the church cookbook version");
    Add(Chance(60) ? "DIRECTIONS -" : "");
    Directions("");
    Add(std::string(szLDEnd));
  }

  void MealMaster() {
    Add("------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------");
    if (Chance(70)) Add("");
    Add("     Title: " + Title());
    Add("Categories: " + Joined(Keywords(), ", "));
    Add("  Servings: " + std::to_string(Pick(1, 24)));
    Add("");
    int count = Pick(2, 7);
    // The lines are written out because their columns matter: the quantity ends in column 7, the
    // measure takes columns 9 and 10, and the text starts in column 12. Lines from Ingredient
    // would not line up.
    static const char* const kLines[] = {"      2 c  Flour", "    1/2 ts Salt",
                                         "      3 T  Butter", "  1 1/2 lb Beef chuck, cubed",
                                         "      1    Onion, chopped",
                                         "           Salt and pepper to taste"};
    for (int i = 0; i < count; ++i) Add(OneOf(kLines));
    if (Chance(40)) {
      Add("-----Sauce-----");
      Add(OneOf(kLines));
    }
    Add("");
    int directions = Pick(1, 4);
    // Sentence is called directly, not through Directions, so no marker text gets into this
    // format's directions.
    for (int i = 0; i < directions; ++i) Add("  " + Sentence(Pick(3, 40)));
    Add(std::string(szMMEnd));
  }

  std::string CompuChefIngredient() {
    static const char* const kUnits[] = {"Tbsp", "tsp", "cup", "lb", "oz", "can", "qt", "ea", "pkg"};
    static const char* const kQuantities[] = {"1", "2", "3", "12", "1/2", "1/4", "1 1/2"};
    std::string quantity = OneOf(kQuantities);
    std::string unit = OneOf(kUnits);
    // The quantity is padded to 9 characters and the unit to 7, so the food starts after 7 + 9 + 7
    // = 23 characters; "1 1/2" gets 4 blanks and "Tbsp" gets 3. The subtractions are unsigned, so
    // an entry longer than its field would ask for a huge string and throw.
    return "       " + quantity + std::string(9 - quantity.size(), ' ') + unit +
           std::string(7 - unit.size(), ' ') + Food();
  }

  void CompuChef() {
    const std::string stars = "    **************************************";
    Add(stars);
    Add("    ***** " + Title() + " *****");
    Add(stars);
    Add("");
    // Keywords are parted by a single blank here, so "Main dish" looks the same as two keywords.
    Add("    Categories: " + Joined(Keywords(), " ") + " ");
    Add("");
    // The header comes with its values or with most of them blank; the number of servings and the
    // mark are there either way.
    if (Chance(50)) {
      Add("    Calories     per serving:  245        Number of Servings:   6");
      Add("    Fat grams    per serving:    9         Approx. Cook Time: 0:45");
      Add("    Cholesterol  per serving:   48                     Marks:   E");
    } else {
      Add("    Calories     per serving:             Number of Servings:   4");
      Add("    Fat grams    per serving:              Approx. Cook Time:    ");
      Add("    Cholesterol  per serving:                          Marks:   E");
    }
    Add("");
    Add("    INGREDIENTS ---------------------------------------------------------");
    int count = Pick(2, 7);
    for (int i = 0; i < count; ++i) Add(CompuChefIngredient());
    if (Chance(40)) {
      Add("    --- FOR SERVING ---");
      Add(CompuChefIngredient());
    }
    Add("    DIRECTIONS  ---------------------------------------------------------");
    Add("");
    Directions("    ");
    Add("");
    Add(std::string(szCCBanner));
  }

  void Mrs() {
    Add("MRS: MASTER RECIPE SYSTEM  (Version 2.0)  Recipe Card");
    Add(Chance(70) ? "   Filed: 02/11/92        Cook: Ev Lindqvist" : "");
    // The label comes indented or in the first column, with different blanks before the name.
    Add((Chance(80) ? "   NAME:   " : "NAME: ") + Title());
    Add("     KEYS: " + Joined(Keywords(), ", "));
    if (Chance(60)) Add("   YIELD:  8 servings");
    Add("");
    int count = Pick(2, 7);
    for (int i = 0; i < count; ++i) Add("  " + Ingredient());
    if (Chance(30)) {
      Add(DashedHeading());
      Add("  " + Ingredient());
    }
    Add("");
    Add("   1. " + Sentence(Pick(3, 30)));
    // Six blanks put this line under the text that follows "   1. " above.
    if (Chance(50)) Add("      " + Sentence(Pick(3, 12)));
    // This adds one to five lines, so a recipe has two to seven lines of directions.
    Directions("   ");
    Add("--- End of MRS Recipe ---");
  }

  void Tabulet() {
    // The parentheses matter: with braces this would be a string of two characters, not fifty
    // percent signs.
    const std::string percents(50, '%');
    Add(percents);
    Add("%%%%% " + Title());
    // One time in five, text takes the place of the percent line that closes the title block.
    Add(Chance(80) ? percents : "Makes 24 bars");
    if (Chance(60)) Add("Serves " + std::to_string(Pick(2, 12)));
    Add("");
    static const char* const kLines[] = {"1     cup     butter, softened", "1/2   cup     powdered sugar",
                                         "4     large   eggs",             "1 1/2 cups    sugar",
                                         "1     tbsp.   grated lemon peel", "3     pounds  red potatoes"};
    int count = Pick(2, 7);
    // The ready lines keep columns, 6 characters for the quantity and 8 for the measure, while
    // those from Ingredient have single blanks, so one recipe can mix both.
    for (int i = 0; i < count; ++i) Add(Chance(60) ? OneOf(kLines) : Ingredient());
    Add("");
    Directions("");
    Add("--- Tabulet");
  }

  void Vittles() {
    Add("=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====");
    Add(Chance(70) ? "" : "Exported for the county fair");
    // The labels of this block are padded to 15 characters, so their colons stand in one column.
    Add("       FILENAME: CHILI.VIT");
    Add("  RECIPE NUMBER: " + std::to_string(Pick(1, 99)));
    Add("    RECIPE NAME: " + Title());
    Add("KEY INGREDIENTS: " + Joined(Keywords(), ", "));
    // The chosen text is made a string first, because two character pointers cannot be added.
    Add("         SOURCE: " + std::string(Chance(50) ? "Hal Ostrowski, Yakima County Fair" : "Family"));
    Add(Chance(70) ? "" : "Best made a day ahead.");
    int count = Pick(2, 7);
    for (int i = 0; i < count; ++i) Add("  " + Ingredient());
    Add("");
    Directions("");
    Add("--- end of recipe");
  }

  void Other() {
    Add("---Begin Recipe---");
    Add(Chance(60) ? "" : "Grandma's pancakes");
    // Each header line is drawn on its own, so a recipe can have all three, some or none.
    if (Chance(60)) Add("Title: " + Title());
    if (Chance(50)) Add("Keywords: " + Joined(Keywords(), ", "));
    // The servings value has a word after its number, unlike the plain numbers of the Larderly and
    // Meal-Master headers.
    if (Chance(50)) Add("Servings: 1 loaf");
    Add("");
    int count = Pick(2, 7);
    for (int i = 0; i < count; ++i) Add(Ingredient());
    if (Chance(30)) {
      Add(DashedHeading());
      Add(Ingredient());
    }
    Add("");
    Directions("");
    Add("---End Recipe---");
  }

  // Seeded once, in the constructor, and never again, so making the same recipes twice takes a new
  // RecipeMaker with the same seed and the same calls.
  std::mt19937 random_;
  // The recipe being made, one entry a line without line ends; it keeps the last recipe until
  // Recipe is called again.
  std::vector<std::string> lines_;
};

}  // namespace words_kept

#endif  // RECXLATE_TESTS_RECIPE_RECIPE_MAKER_H_
