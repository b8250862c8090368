#include "CmdDefineDistance.h"

#include "CmdAppItem.h"
#include "CmdDefineDimension_detail.h"

#include <Tavrix_Dimension.h>
#include <ZelDocument.h>

#include <QMutexLocker>

int CmdDefineDistance::perform()
{
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = CmdDefineDimension::DimTolTool(App());
  if (aTool.IsNull() || myFirst.Shape.IsNull() || mySecond.Shape.IsNull())
    return 1;
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  const TDF_Label aDimLabel = aTool->AddDimension();
  // the stored labels of the items are not consulted: the shapes name their labels
  const TDF_Label aFirst = aDoc->FindLabelFromShape(myFirst.Shape, true);
  const TDF_Label aSecond = aDoc->FindLabelFromShape(mySecond.Shape, true);
  aTool->SetDimension(aFirst, aSecond, aDimLabel);

  const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
  anObject->SetType(XCAFDimTolObjects_DimensionType_Location_LinearDistance);
  anObject->SetValue(myValue);
  anObject->SetPoint(myFirst.Point);
  anObject->SetPoint2(mySecond.Point);
  anObject->SetPlane(myPlane);
  anObject->SetPointTextAttach(myTextPosition);
  if (!CmdDefineDimension::Store(aDimLabel, myName, anObject))
    return 1;

  QMutexLocker aLock(&App()->ItemMutex());
  // read back from the document, as a saved and reopened dimension is
  const quorvane::handle<Tavrix_Dimension> aPrs = CmdDefineDimension::ReadBack(App(), aDimLabel);
  if (aPrs.IsNull())
    return 1;
  CmdDefineDimension::Style(App(), aPrs);
  CmdDefineDimension::Show(App(), aPrs, aDimLabel, myTextPosition, true);
  return 0;
}
