#include <TNaming_Tool.hxx>

#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

namespace
{
  //! One shape when exactly one of the chosen side is set, a compound of them otherwise.
  TopoDS_Shape collect(const quorvane::handle<TNaming_NamedShape>& theNamedShape, const bool theIsNewSide)
  {
    TopoDS_Shape aSingle;
    Standard_Integer aNb = 0;
    if (theNamedShape.IsNull())
      return aSingle;
    for (const TNaming_NamedShape::ShapePair& aPair : theNamedShape->Pairs())
    {
      const TopoDS_Shape& aShape = theIsNewSide ? aPair.second : aPair.first;
      if (!aShape.IsNull())
      {
        aSingle = aShape;
        ++aNb;
      }
    }
    if (aNb <= 1)
      return aSingle;
    TopoDS_Compound aCompound;
    const TopoDS_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TNaming_NamedShape::ShapePair& aPair : theNamedShape->Pairs())
    {
      const TopoDS_Shape& aShape = theIsNewSide ? aPair.second : aPair.first;
      if (!aShape.IsNull())
        aBuilder.Add(aCompound, aShape);
    }
    return aCompound;
  }
}

TopoDS_Shape TNaming_Tool::GetShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape)
{
  return collect(theNamedShape, true);
}

TopoDS_Shape TNaming_Tool::CurrentShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape)
{
  return collect(theNamedShape, true);
}

TopoDS_Shape TNaming_Tool::OriginalShape(const quorvane::handle<TNaming_NamedShape>& theNamedShape)
{
  return collect(theNamedShape, false);
}
