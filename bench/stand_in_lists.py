"""Reference lists for the benchmark cookbook when the bundled ones are
missing: a measure list in the order of the measure groups, and a short
ingredient list."""


def measures():
    """A measure list in group order, for when the bundled one is missing."""
    groups = [
        ["tablespoons", "tablespoon", "Tablespoons", "Tablespoon", "TABLESPOONS", "TABLESPOON",
         "tbsp.", "tbsp", "Tbsp.", "Tbsp", "TBSP", "tbs.", "tbs", "Tbs.", "Tbs", "T.", "T ", "tblsp"],
        ["teaspoons", "teaspoon", "Teaspoons", "Teaspoon", "TEASPOONS", "TEASPOON", "tsp.", "tsp",
         "Tsp.", "Tsp", "TSP", "ts.", "ts ", "t.", "t "],
        ["pints", "pint", "Pints", "Pint", "PINTS", "PINT", "pts.", "pts", "pt.", "pt "],
        ["cans", "can ", "Cans", "Can ", "CANS", "CAN ", "cn.", "cn ", "tins", "tin "],
        ["pounds", "pound", "Pounds", "Pound", "POUNDS", "POUND", "lbs.", "lbs", "Lbs.", "Lbs",
         "LBS", "lb.", "lb ", "Lb.", "Lb ", "LB "],
        ["ounces", "ounce", "Ounces", "Ounce", "OUNCES", "OUNCE", "ozs.", "ozs", "oz.", "oz ",
         "Oz.", "Oz ", "OZ ", "fl oz", "fl. oz.", "Fl oz"],
        ["quarts", "quart", "Quarts", "Quart", "QUARTS", "QUART", "qts.", "qts", "qt.", "qt "],
        ["cups", "cup", "Cups", "Cup", "CUPS", "CUP", "c.", "c "],
        ["gallons", "gallon", "Gallons", "Gallon", "GALLONS", "GALLON", "gals.", "gals", "gal.",
         "gal ", "Gal.", "Gal ", "GAL", "gl.", "gl "],
        ["packages", "package", "Packages", "Package", "PACKAGES", "PACKAGE", "pkgs.", "pkgs",
         "pkg.", "pkg ", "Pkg.", "Pkg ", "PKG", "packets", "packet", "envelopes", "envelope", "boxes"],
        ["each", "Each", "EACH", "ea.", "ea ", "whole", "Whole", "dozen", "Dozen", "heads",
         "head", "bunches", "bunch", "stalks", "stalk", "ribs", "rib", "sprigs", "sprig",
         "leaves", "leaf", "ears", "ear", "loaves", "loaf", "slices", "slice", "pieces",
         "piece", "fillets", "fillet", "links", "link"],
        ["pinch", "dash", "cloves", "clove", "drops", "drop", "sticks", "stick", "jars", "jar",
         "bottles", "bottle", "handful", "liters", "liter", "ml", "grams", "g "],
    ]
    return [word for group in groups for word in group]


def ingredients():
    return ["flour", "sugar", "brown sugar", "salt", "pepper", "butter", "margarine",
            "eggs", "milk", "water", "onion", "onions", "garlic", "celery", "carrots",
            "potatoes", "tomatoes", "tomato sauce", "chicken broth", "beef broth", "rice",
            "vanilla", "baking soda", "baking powder", "cinnamon", "nutmeg", "oregano",
            "basil", "thyme", "parsley", "paprika", "chili powder", "cumin", "vinegar",
            "olive oil", "vegetable oil", "lemon juice", "honey", "cheddar cheese",
            "sour cream", "cream cheese", "mushrooms", "green pepper", "bacon",
            "ground beef", "chicken", "ham", "raisins", "walnuts", "pecans", "oats"]
