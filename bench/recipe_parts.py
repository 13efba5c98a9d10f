"""The pieces of the benchmark cookbook: words, ingredient and direction lines,
text between recipes, one builder per recipe format, and the line ends.

Each builder returns the lines of one recipe without their line ends; the
layouts are those the scan and the conversions expect, with a little
deliberate untidiness (missing fields, near-miss markers, cut-off recipes) at
low rates so that the rarer paths run too.
"""

FORMATS = ("LD", "MM", "CC", "MRS", "VT", "OT", "TB")
# Shares of the recipes per format, in the order above.
FORMAT_WEIGHTS = (20, 20, 12, 12, 12, 12, 12)

ADJECTIVES = ["Spicy", "Creamy", "Grandma's", "Quick", "Easy", "Country", "Smoky",
              "Lemon", "Garlic", "Harvest", "Sunday", "Old-Fashioned", "Baked",
              "Hearty", "Golden", "Rustic", "Honey", "Herbed", "Crispy", "Stuffed"]
MAINS = ["Chicken", "Beef", "Pork", "Salmon", "Shrimp", "Lentil", "Mushroom",
         "Potato", "Apple", "Pumpkin", "Tomato", "Corn", "Bean", "Turkey", "Ham",
         "Spinach", "Carrot", "Cabbage", "Rice", "Oatmeal", "Peach", "Cherry"]
DISHES = ["Stew", "Soup", "Casserole", "Pie", "Bread", "Salad", "Chili", "Bake",
          "Muffins", "Cookies", "Cake", "Skillet", "Roast", "Loaf", "Pudding",
          "Chowder", "Fritters", "Pancakes", "Cobbler", "Curry", "Tart"]
CATEGORIES = ["Main dish", "Soups", "Desserts", "Breads", "Poultry", "Beef",
              "Vegetables", "Salads", "Pies", "Cakes", "Cookies", "Seafood",
              "Breakfast", "Appetizers", "Holiday", "Low-fat", "Quick", "Pork"]
PREPARATIONS = ["chopped", "finely chopped", "diced", "minced", "sliced thin",
                "softened", "melted", "drained", "peeled and cubed", "to taste",
                "at room temperature", "divided", "beaten", "grated"]
VERBS = ["Mix", "Stir in", "Add", "Combine", "Fold in", "Whisk", "Beat",
         "Pour over", "Sprinkle with", "Top with", "Season with", "Toss with"]
TAILS = ["until smooth.", "and set aside.", "over medium heat.", "for 5 minutes.",
         "10 minutes more.", "until golden brown.", "in a large bowl.",
         "and bring to a boil.", "then reduce the heat and simmer, covered.",
         "until the mixture thickens, stirring now and then so it does not stick."]
OVEN = ["Bake at 350 degrees for 45 minutes.", "Bake 25 minutes or until done.",
        "Chill at least 2 hours before serving.", "Serve hot.",
        "Makes about 3 dozen.", "Cool on a wire rack.", "Freezes well."]
MM_UNITS = ["T ", "ts", "c ", "lb", "oz", "pt", "qt", "cn", "pk", "ea", "x ", "  ",
            "md", "lg", "sm", "cl", "pn", "ds", "sl"]
CC_UNITS = ["Tbsp  ", "tsp   ", "cup   ", "lb    ", "oz    ", "can   ", "pkg   ",
            "ea    ", "x     ", "pt    ", "qt    "]
FRACTIONS = ["1/2", "1/3", "2/3", "1/4", "3/4", "1/8", "3/8", "12/16"]
NAMES = ["Mary", "Bob", "Ellen", "Frank", "Rosa", "Hank", "June", "Omar", "Ruth"]
# Group shares for the measure of an ingredient line, in measure group order;
# the last share is for the words past the eleven groups.
GROUP_WEIGHTS = (15, 15, 2, 5, 8, 8, 2, 25, 1, 5, 6, 6)


class Words:
    def __init__(self, measure_groups, ingredient_names):
        self.groups = measure_groups
        self.ingredients = ingredient_names or ["flour", "sugar", "salt"]

    def measure(self, rng):
        group = rng.choices(self.groups, GROUP_WEIGHTS[:len(self.groups)])[0]
        return rng.choice(group)

    def ingredient(self, rng):
        return rng.choice(self.ingredients)


def pick_format(rng, serial):
    # The first seven recipes give one of each format, so even a small
    # cookbook holds them all.
    if serial <= len(FORMATS):
        return FORMATS[serial - 1]
    return rng.choices(FORMATS, FORMAT_WEIGHTS)[0]


def title(rng, serial):
    t = "%s %s %s" % (rng.choice(ADJECTIVES), rng.choice(MAINS), rng.choice(DISHES))
    if rng.random() < 0.1:
        t += " with %s and %s Sauce" % (rng.choice(MAINS), rng.choice(ADJECTIVES))
    return t + rng.choice([" #%d", " (%d)", " No. %d", " - %d"]) % serial


def keywords(rng, separator):
    words = rng.sample(CATEGORIES, rng.randint(1, 5))
    text = separator.join(words)
    if rng.random() < 0.05:
        text += ","
    return text


def quantity(rng):
    k = rng.random()
    if k < 0.45:
        return str(rng.randint(1, 12))
    if k < 0.60:
        return rng.choice(FRACTIONS)
    if k < 0.75:
        return "%d %s" % (rng.randint(1, 3), rng.choice(FRACTIONS))
    if k < 0.82:
        return str(rng.choice([16, 20, 24, 28, 32, 100, 125, 250, 500, 1000]))
    if k < 0.88:
        return "%d.%d" % (rng.randint(0, 3), rng.choice([5, 25, 75]))
    if k < 0.93:
        n = rng.randint(1, 5)
        return "%d-%d" % (n, n + 1)
    return rng.choice(["0", "-1", "+2", "40000", "007"])


def ingredient_line(rng, w):
    """A free-form ingredient line as the non-columned formats write them."""
    q, m, name = quantity(rng), w.measure(rng), w.ingredient(rng)
    k = rng.random()
    if k < 0.50:
        text = "%s %s %s" % (q, m, name)
    elif k < 0.60:
        text = "%s %s" % (q, name)
    elif k < 0.65:
        text = "%s large %s %s" % (q, m, name)
    elif k < 0.69:
        text = "%s (%d 1/2 oz) %s %s" % (q, rng.randint(6, 16), m, name)
    elif k < 0.73:
        text = "%s %s %s, or 1/2 stick" % (q, m, name)
    elif k < 0.87:
        text = "%s %s %s, %s" % (q, m, name, rng.choice(PREPARATIONS))
    elif k < 0.88:
        # A cross-reference: "TITLE:" may stand in for a measure word.
        text = "%s recipe crust, see TITLE: %s" % (q, rng.choice(DISHES))
    else:
        # No quantity; the name ends the line, past position 31 or before it.
        text = rng.choice(["Salt and pepper to taste", "Garnish: a little",
                           "Freshly ground black pepper, or", "Optional"])
        text = text.ljust(rng.choice([20, 31, 36])) + " " + name
    return rng.choice(["", "", "", " ", "  ", "\t"]) + text


def direction_lines(rng, w):
    lines, numbered = [], rng.random() < 0.4
    width = rng.choice([60, 70, 76, 79, 90, 140])
    for step in range(1, rng.randint(2, 7) + 1):
        if rng.random() < 0.25:
            sentence = rng.choice(OVEN)
        else:
            sentence = "%s the %s %s" % (rng.choice(VERBS), w.ingredient(rng), rng.choice(TAILS))
        if rng.random() < 0.15:
            sentence += " Serve with the %s" % w.ingredient(rng)
        if numbered:
            sentence = ("%d. " if step % 2 else "%d) ") % step + sentence
        while len(sentence) > width:
            cut = sentence.rfind(" ", 0, width)
            cut = cut if cut > 0 else width
            lines.append(sentence[:cut])
            sentence = sentence[cut + 1:]
        lines.append(sentence)
        if rng.random() < 0.3:
            lines.append("")
    return lines


def body(rng, w, heading=None):
    """Ingredient lines, perhaps in two groups under a sub-heading, then an
    empty line and the directions."""
    lines = [ingredient_line(rng, w) for _ in range(rng.randint(3, 14))]
    if rng.random() < 0.25:
        lines.append(heading or rng.choice(["-----FILLING-----", "--- SAUCE", "---TOPPING---"]))
        lines += [ingredient_line(rng, w) for _ in range(rng.randint(2, 5))]
    if rng.random() < 0.1:
        lines.insert(rng.randint(1, len(lines) - 1), "")
    return lines + [""] + direction_lines(rng, w)


def mm_quantity_field(rng):
    q = rng.choice([str(rng.randint(1, 12)), rng.choice(FRACTIONS[:6]),
                    "%d %s" % (rng.randint(1, 3), rng.choice(FRACTIONS[:6])), "", "16"])
    return q.rjust(7)


def build_larderly(rng, w, serial):
    lines = ["-Begin Recipe Export- Larderly version 0.96 Beta A"
             if rng.random() < 0.99 else "-Begin Recipe Exchange"]
    if rng.random() < 0.5:
        lines.append("")
    lines.append(("Title: " if rng.random() < 0.9 else "Title:") + title(rng, serial))
    if rng.random() < 0.97:
        lines += ["Keywords: " + keywords(rng, rng.choice([", ", ","])), ""]
    if rng.random() < 0.8:
        lines += ["Servings: %d" % rng.randint(1, 12), ""]
    if rng.random() < 0.5:
        lines.append("INGREDIENTS -----------------")
    b = body(rng, w)
    if rng.random() < 0.5:
        b.insert(b.index(""), "DIRECTIONS -----------------")
    return lines + b + ["-End Recipe Export-"]


def build_mealmaster(rng, w, serial):
    """Half the Meal-Master recipes in today's layout, half extracted."""
    if rng.random() < 0.5:
        return build_mealmaster_today(rng, w, serial)
    return build_mealmaster_extracted(rng, w, serial)


def build_mealmaster_extracted(rng, w, serial):
    lines = [rng.choice(["------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------",
                         "MMMMM----- Recipe Extracted from Meal-Master (tm) v8.02",
                         "---------- Recipe Extracted from Meal-Master (tm) Database"]),
             "", "     Title: " + title(rng, serial),
             "Categories: " + keywords(rng, ", "),
             rng.choice(["  Servings:  %d", "   Servings: %d", "     Yield: %d servings"])
             % rng.randint(1, 24), ""]
    for _ in range(rng.randint(3, 14)):
        lines.append("%s %s %s" % (mm_quantity_field(rng), rng.choice(MM_UNITS), w.ingredient(rng)))
        if rng.random() < 0.04:
            lines.append(rng.choice(["-----------------------------FILLING------------------------------",
                                     "MMMMM----------------------SAUCE", "+-+-+- TOPPING -+-+-+"]))
    lines.append("")
    lines += ["  " + d for d in direction_lines(rng, w)]
    lines.append("")
    lines.append("-" * 77 if rng.random() < 0.95 else rng.choice(["--- ", "-x"]))
    return lines


def mm_today_half(rng, w, width):
    """One column of today's ingredient lines: the amount right-aligned in 7
    characters, the unit in 2, the text from column 11, cut to `width`; now
    and then a "-" line that continues the ingredient above."""
    if rng.random() < 0.12:
        text = "           - " + rng.choice(PREPARATIONS)
    else:
        amount = mm_quantity_field(rng)
        unit = rng.choice(MM_UNITS) if amount.strip() else "  "
        text = "%s %s %s" % (amount, unit, w.ingredient(rng))
        if rng.random() < 0.2:
            text += "; " + rng.choice(PREPARATIONS)
    return text[:width]


def build_mealmaster_today(rng, w, serial):
    """Today's Meal-Master layout: the header, the labels right-aligned to
    column 12, ingredients in one column or two (the left one 40 characters
    wide), sub-headings of M's and dashes, blank-led directions and an end
    line of five dashes or five M's."""
    if rng.random() < 0.5:
        header, end = "---------- Recipe via Meal-Master (tm) v8.05", "-----"
    else:
        header, end = "MMMMM----- Recipe via Meal-Master (tm) v8.02", "MMMMM"
    lines = [header, " ", "      Title: " + title(rng, serial),
             " Categories: " + keywords(rng, ", "),
             rng.choice(["      Yield: %d servings", "   Servings: %d", "      Yield: %d"])
             % rng.randint(1, 24) if rng.random() < 0.95 else "      Yield: 1 loaf", " "]
    two_columns = rng.random() < 0.4
    for _ in range(rng.randint(3, 14)):
        if two_columns:
            lines.append(mm_today_half(rng, w, 40).ljust(40) + " " + mm_today_half(rng, w, 39))
        else:
            lines.append(mm_today_half(rng, w, 79))
        if rng.random() < 0.05:
            name = rng.choice(["TOPPING", "FILLING", "SAUCE", "CRUST"])
            lines.append(rng.choice(["MMMMM" + "-" * 26 + name + "-" * 31,
                                     "-" * 31 + name + "-" * 31]))
    lines.append(" ")
    lines += ["  " + d for d in direction_lines(rng, w)]
    lines.append(" ")
    if rng.random() < 0.995:
        lines.append(end)
    return lines


def cc_quantity_field(rng):
    k = rng.random()
    if k < 0.6:
        return ("       " + str(rng.randint(1, 12))).ljust(16)
    if k < 0.8:
        return "       " + rng.choice(FRACTIONS[:6]) + "      "
    return "     %d %s    " % (rng.randint(1, 3), rng.choice(FRACTIONS[:6]))


def build_compuchef(rng, w, serial):
    stars = "    " + "*" * 38
    lines = [stars, "    ***** %s *****" % title(rng, serial), stars, "",
             "    Categories: " + " ".join(rng.sample(CATEGORIES, rng.randint(1, 4))) + " ", "",
             "    Calories     per serving:             Number of Servings:   %d" % rng.randint(1, 12),
             "    Fat grams    per serving:              Approx. Cook Time:    ",
             "    Cholesterol  per serving:                          Marks:   E", "",
             "    INGREDIENTS " + "-" * 57]
    for _ in range(rng.randint(3, 14)):
        lines.append(cc_quantity_field(rng) + rng.choice(CC_UNITS) + " " + w.ingredient(rng))
        if rng.random() < 0.04:
            lines.append("    --- " + rng.choice(["SAUCE", "CRUST", "GLAZE"]))
    lines.append("    DIRECTIONS  " + "-" * 57)
    lines += [("  " if rng.random() < 0.7 else "") + d for d in direction_lines(rng, w)]
    if rng.random() < 0.998:
        lines.append("    *** Recipe Via Compu-Chef (tm) ***")
    return lines


def build_mrs(rng, w, serial):
    return ([rng.choice(["MRS: MASTER RECIPE SYSTEM  Version 2.0",
                         "MRS: MASTER RECIPE SYSTEM"]) if rng.random() < 0.99
             else "MRS: MASTER RECIPES",
             "Recipe %d of the %s collection" % (serial, rng.choice(NAMES)),
             "NAME:      " + title(rng, serial),
             "KEYS:      " + keywords(rng, rng.choice([", ", "/", " "])),
             "YIELD:     %d servings" % rng.randint(1, 12), ""]
            + body(rng, w) + ["--- " + rng.choice(["", "end of recipe", "MRS"])])


def build_vittles(rng, w, serial):
    lines = ["=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====",
             rng.choice(["", "Exported from the kitchen files of " + rng.choice(NAMES)]),
             "       FILENAME: R%05d.VIT" % (serial % 100000),
             "  RECIPE NUMBER: %d" % serial,
             "    RECIPE NAME: " + title(rng, serial),
             "KEY INGREDIENTS: " + ", ".join(w.ingredient(rng) for _ in range(rng.randint(1, 4))),
             "         SOURCE: " + rng.choice(NAMES) + "'s notebook", ""]
    lines += body(rng, w)
    if rng.random() < 0.995:
        lines.append("--- ")
    return lines


def build_other(rng, w, serial):
    lines = ["---Begin" + rng.choice(["", " recipe", " of file"]), rng.choice(["", "Typed in by hand"]),
             "Title: " + title(rng, serial), "Keywords: " + keywords(rng, ", "),
             "Servings: %d" % rng.randint(1, 12)] + body(rng, w)
    if rng.random() < 0.01:
        lines.insert(5, "---Begin again")
    return lines + [rng.choice(["---End", "---End of recipe", "---Ending"])]


def build_tabulet(rng, w, serial):
    row = "%" * rng.choice([14, 20, 40, 60])
    return [row, "%%%%% " + title(rng, serial), row] + body(rng, w) + ["--- "]


BUILDERS = {"LD": build_larderly, "MM": build_mealmaster, "CC": build_compuchef,
            "MRS": build_mrs, "VT": build_vittles, "OT": build_other, "TB": build_tabulet}


def between_text(rng, w):
    """Text between recipes that belongs to none: mail headers, notes,
    signatures, long lines and markers that only almost start a recipe."""
    lines = []
    for _ in range(rng.choice([0, 0, 1, 1, 2, 4])):
        k = rng.random()
        if k < 0.3:
            lines.append("")
        elif k < 0.45:
            lines.append(rng.choice(["From: %s@example.org", "Subject: Re: recipes from %s",
                                     "-- %s", "Posted by %s"]) % rng.choice(NAMES))
        elif k < 0.6:
            lines.append("Here is one more from my files, %s. Enjoy!" % rng.choice(NAMES))
        elif k < 0.7:
            lines.append(" ".join(w.ingredient(rng) for _ in range(rng.randint(12, 40))))
        elif k < 0.8:
            # Four M's: one short of a Meal-Master header.
            lines.append(rng.choice(["MMMM----- Recipe via Meal-Master (tm) v8.02",
                                     "=====< RECIPES >=====", "%%%%%%%%%%", "--Begin",
                                     "    ********* not a recipe", "---- cut here ----"]))
        else:
            lines.append("\t" + rng.choice(OVEN))
    return lines


def join_lines(rng, lines):
    """Joins the lines with the recipe's line ends: mostly CR LF, some LF only,
    a few mixed line by line, and now and then a lone CR inside a line."""
    k = rng.random()
    if k < 0.97:
        text = ("\r\n" if k < 0.8 else "\n").join(lines) + ("\r\n" if k < 0.8 else "\n")
    else:
        text = "".join(line + rng.choice(["\r\n", "\n"]) for line in lines)
    if rng.random() < 0.01:
        at = rng.randint(0, len(text) - 3)
        if text[at] not in "\r\n" and text[at + 1] not in "\r\n":
            text = text[:at] + "\r" + text[at:]
    return text
