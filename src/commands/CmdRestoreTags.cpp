#include "CmdRestoreTags.h"

#include "CmdAppItem.h"

#include <PmiTagBoxes.h>

#include <VelkViewer.h>
#include <ZelDocument.h>

int CmdRestoreTags::perform()
{
  const quorvane::handle<PmiController> aPmi = App() != nullptr ? App()->ItemPmiController() : nullptr;
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  const quorvane::handle<ZelDocument>& aDoc = App() != nullptr ? App()->ItemDocument() : quorvane::handle<ZelDocument>();
  if (!aPmi.IsNull() && aViewer != nullptr && !aDoc.IsNull())
    PmiTagBoxes::ImportTags(*aPmi, aViewer->Context(), aDoc->Document());
  return 0;
}
