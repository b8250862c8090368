#include "TagPrs.h"

#include <Graphic3d_Structure.hxx>
#include <SelectMgr_Selection.hxx>
#include <Tavrix_TextLabel.h>

TagPrs::TagPrs(const quorvane::handle<CafShapeOwner>& theOwner)
: myOwner(theOwner)
{
}

TCollection_AsciiString TagPrs::JoinedText() const
{
  TCollection_AsciiString aText;
  for (int anIndex = 1; anIndex <= myLines.Extent(); ++anIndex)
  {
    if (!aText.IsEmpty())
      aText += "\n";
    aText += myLines.FindFromIndex(anIndex);
  }
  return aText;
}

void TagPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& theManager,
                     const quorvane::handle<Graphic3d_Structure>& theStructure, const Standard_Integer theMode)
{
  TextLabel()->SetText(TCollection_ExtendedString(JoinedText().ToCString(), Standard_True));
  theStructure->SetZLayer(myTagLayer);
  Tavrix_Info::Compute(theManager, theStructure, theMode);
}

void TagPrs::ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const Standard_Integer theMode)
{
  if (theMode != 0)
    return;
  theSelection->Clear();
  const quorvane::handle<Tavrix_TextLabel>& aLabel = TextLabel();
  if (!myOwner.IsNull() && !aLabel.IsNull() && !aLabel->IsEmpty() && !aLabel->BoundingRect().IsNull())
  {
    quorvane::handle<Select3D_SensitiveEntity> anEntity;
    aLabel->ComputeSelection(myOwner, 0, anEntity);
    if (!anEntity.IsNull())
      theSelection->Add(anEntity);
  }
  theSelection->SetSensitivity(10);
  setGlobalSelMode(0);
}
