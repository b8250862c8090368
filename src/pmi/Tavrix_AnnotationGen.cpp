#include <Tavrix_AnnotationGen.h>

Tavrix_AnnotationGen::Tavrix_AnnotationGen(const TCollection_AsciiString& theName)
: Tavrix_AnnotationT(theName)
{
}

void Tavrix_AnnotationGen::useTextBuilder(const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder)
{
  if (!theTextBuilder.IsNull())
    mySettings->myTextBuilder = theTextBuilder;
}

TopoDS_Shape Tavrix_AnnotationGen::BuildShape()
{
  if (!IsValid() || mySegments.IsNull())
    return TopoDS_Shape();
  prepareLines();
  alignToText();
  const TopoDS_Shape aLabel = myLabel->BuildShape();
  return MakeCompound({aLabel, mySegments->BuildShape(nullptr)});
}
