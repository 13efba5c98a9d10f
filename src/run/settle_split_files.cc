#include "run/settle_split_files.h"

#include "platform/stop_cleanup.h"
#include "run/driver.h"
#include "split/recipe_formats.h"

void SettleSplitFiles() {
  RecipeFormatId target = kFormatCount;
  if (iFlagLD) target = kLarderly;
  if (iFlagMM) target = kMealMaster;
  if (iFlagCC) target = kCompuChef;
  for (int f = 0; f < kFormatCount; ++f) {
    if (f == target || !fpSplit[f]) continue;
    // A failed write is recorded in the file and told when it is closed.
    fpSplit[f]->Flush();
    MarkFilled(fpSplit[f].get());
  }
}
