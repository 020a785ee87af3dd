// The two word lists room names are made of: common, friendly English
// words a player can say over a call and another can type, none in both
// lists, each 3 to 8 letters a to z, sorted so a reader can look one up fast.
#include "RoomWords.h"

namespace race {

const std::array<std::string_view, 256> roomAdjectives{{
    "able",     "amber",    "ample",  "antique", "apt",     "arctic",  "autumn",   "azure",    "balmy",  "bashful",
    "beige",    "big",      "black",  "blue",    "bold",    "bony",    "brave",    "breezy",   "brief",  "bright",
    "brisk",    "broad",    "bronze", "brown",   "bubbly",  "bumpy",   "busy",     "calm",     "candid", "carefree",
    "careful",  "caring",   "cheeky", "cheery",  "chilly",  "civil",   "clean",    "clear",    "clever", "close",
    "cloudy",   "comfy",    "cool",   "copper",  "cosy",    "crafty",  "crisp",    "curly",    "curved", "cute",
    "damp",     "dapper",   "daring", "dark",    "dear",    "deep",    "dewy",     "dizzy",    "dreamy", "dry",
    "dusky",    "dusty",    "eager",  "early",   "earnest", "easy",    "elegant",  "empty",    "epic",   "even",
    "exact",    "faint",    "fair",   "fancy",   "far",     "fast",    "fearless", "feisty",   "fierce", "fine",
    "firm",     "first",    "fit",    "flat",    "fleet",   "fluffy",  "fond",     "frank",    "free",   "fresh",
    "friendly", "frosty",   "full",   "funny",   "fuzzy",   "gallant", "gentle",   "giant",    "giddy",  "gifted",
    "glad",     "gleaming", "glossy", "golden",  "good",    "grand",   "grassy",   "grateful", "gray",   "great",
    "green",    "handy",    "happy",  "hardy",   "hazy",    "hearty",  "heavy",    "hidden",   "high",   "hollow",
    "honest",   "hopeful",  "humble", "icy",     "indigo",  "jade",    "jolly",    "jovial",   "joyful", "juicy",
    "keen",     "kind",     "lanky",  "large",   "late",    "lavish",  "leafy",    "lean",     "level",  "light",
    "limber",   "little",   "lively", "local",   "lofty",   "long",    "loud",     "loyal",    "lucky",  "lunar",
    "lush",     "mellow",   "merry",  "mighty",  "mild",    "minty",   "misty",    "modern",   "modest", "mossy",
    "narrow",   "native",   "neat",   "nimble",  "noble",   "olive",   "open",     "orange",   "outer",  "pale",
    "patient",  "peaceful", "perky",  "pink",    "placid",  "plain",   "plucky",   "plush",    "polite", "proud",
    "purple",   "quick",    "quiet",  "rapid",   "rare",    "ready",   "red",      "regal",    "rich",   "rocky",
    "rosy",     "round",    "royal",  "ruby",    "rugged",  "rustic",  "sandy",    "scarlet",  "secret", "shady",
    "sharp",    "shiny",    "short",  "shy",     "silent",  "silky",   "silver",   "simple",   "sleek",  "sleepy",
    "slim",     "slow",     "small",  "smart",   "smooth",  "snowy",   "snug",     "soft",     "solar",  "solid",
    "spare",    "speedy",   "spicy",  "spry",    "steady",  "steep",   "stormy",   "stout",    "sturdy", "sunny",
    "super",    "sweet",    "swift",  "tall",    "tame",    "tawny",   "tender",   "thick",    "tidy",   "tiny",
    "tough",    "tranquil", "true",   "vast",    "velvet",  "vivid",   "warm",     "wavy",     "wild",   "windy",
    "wise",     "witty",    "woolly", "young",   "zany",    "zesty",
}};

const std::array<std::string_view, 256> roomNouns{{
    "acorn",   "almond",  "alpaca",   "anchor", "ant",     "apple",    "apricot", "arch",    "arrow",   "aspen",
    "badge",   "badger",  "bagel",    "banjo",  "barn",    "basil",    "bat",     "bayou",   "beacon",  "beagle",
    "bear",    "beaver",  "bee",      "beetle", "bell",    "berry",    "birch",   "biscuit", "bison",   "blossom",
    "bluff",   "boat",    "bobcat",   "bonnet", "boulder", "bramble",  "bridge",  "brook",   "buffalo", "bugle",
    "bunny",   "butter",  "button",   "cabin",  "cactus",  "camel",    "canary",  "candle",  "canoe",   "canyon",
    "carrot",  "castle",  "cedar",    "cello",  "cherry",  "chestnut", "cinder",  "cliff",   "clover",  "cobalt",
    "comet",   "compass", "cookie",   "coral",  "cougar",  "cove",     "coyote",  "crane",   "crayon",  "cricket",
    "crow",    "cupcake", "daffodil", "dahlia", "daisy",   "dingo",    "dolphin", "donkey",  "dove",    "dragon",
    "drum",    "duck",    "dune",     "eagle",  "elk",     "elm",      "ember",   "ermine",  "falcon",  "feather",
    "fern",    "ferret",  "fiddle",   "fig",    "finch",   "fjord",    "flute",   "forest",  "fossil",  "fox",
    "frog",    "garden",  "gecko",    "geyser", "ginger",  "ginkgo",   "giraffe", "glacier", "goat",    "goose",
    "gopher",  "grape",   "gravel",   "gull",   "hammock", "hamster",  "harbor",  "hare",    "harp",    "hawk",
    "hazel",   "hedge",   "heron",    "hill",   "hippo",   "honey",    "icicle",  "iris",    "island",  "ivy",
    "jaguar",  "jasmine", "jay",      "jelly",  "kayak",   "kernel",   "kettle",  "kite",    "kiwi",    "koala",
    "lagoon",  "lamp",    "lantern",  "lark",   "lemon",   "lemur",    "leopard", "lily",    "lime",    "lion",
    "llama",   "lobster", "lotus",    "lynx",   "magpie",  "mango",    "maple",   "marble",  "marmot",  "marsh",
    "meadow",  "melon",   "mink",     "mitten", "moose",   "moth",     "muffin",  "nectar",  "newt",    "nugget",
    "nutmeg",  "oak",     "oasis",    "ocelot", "octopus", "onion",    "orbit",   "orchid",  "osprey",  "otter",
    "owl",     "oyster",  "paddle",   "panda",  "panther", "parrot",   "peach",   "peak",    "pear",    "pebble",
    "pelican", "penguin", "pepper",   "pickle", "pigeon",  "pine",     "planet",  "plum",    "pony",    "poppy",
    "prairie", "puffin",  "pumpkin",  "quail",  "quartz",  "quill",    "rabbit",  "raccoon", "radish",  "raven",
    "reef",    "ribbon",  "ridge",    "river",  "robin",   "rocket",   "rose",    "saddle",  "salmon",  "sapling",
    "seal",    "shark",   "sheep",    "shell",  "sloth",   "snail",    "sparrow", "spruce",  "squid",   "star",
    "stork",   "stream",  "summit",   "swan",   "thistle", "tiger",    "timber",  "toad",    "trumpet", "tulip",
    "tundra",  "turtle",  "valley",   "violin", "waffle",  "walnut",   "walrus",  "whistle", "willow",  "wolf",
    "wombat",  "wren",    "yak",      "yarrow", "zebra",   "zephyr",
}};

} // namespace race
