#include <BRepMesh_Deflection.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

namespace
{
  //! Largest extent of the exact box of theShape (no tolerance, no mesh);
  //! -1 when the box is void, open or not finite, or when its geometry
  //! refuses to be bounded (a range running backwards, from a file).
  Standard_Real largestExtent(const TopoDS_Shape& theShape)
  {
    if (theShape.IsNull())
      return -1.0;
    Bnd_Box aBox;
    try
    {
      BRepBndLib::AddOptimal(theShape, aBox, Standard_False, Standard_False);
    }
    catch (const Standard_Failure&)
    {
      return -1.0;
    }
    if (aBox.IsVoid() || aBox.IsOpen())
      return -1.0;
    Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    const Standard_Real anExtent = std::max({aXmax - aXmin, aYmax - aYmin, aZmax - aZmin});
    return std::isfinite(anExtent) ? anExtent : -1.0;
  }

  Standard_Boolean isAngle(const Standard_Real theAngle)
  {
    return std::isfinite(theAngle) && theAngle > 0.0 && theAngle < M_PI;
  }

  Standard_Boolean isLength(const Standard_Real theLength)
  {
    return std::isfinite(theLength) && theLength > 0.0;
  }

  //! MinSize <= 0 is derived from the deflection; AdjustMinSize keeps a
  //! given one from stopping the entity before its deflection.
  Standard_Real minSize(const IMeshTools_Parameters& theParameters, const Standard_Real theDeflection,
                        const Standard_Real theExtent)
  {
    const Standard_Real aDerived = 0.1 * theDeflection;
    if (!isLength(theParameters.MinSize))
      return aDerived;
    Standard_Real aMinSize = theParameters.MinSize;
    if (theParameters.AdjustMinSize)
    {
      aMinSize = std::min(aMinSize, aDerived);
      if (theExtent > 0.0)
        aMinSize = std::min(aMinSize, theExtent);
    }
    return aMinSize;
  }

  const Standard_Real THE_DEFAULT_ANGLE = 0.5;
}

Standard_Boolean BRepMesh_Deflection::CheckParameters(IMeshTools_Parameters& theParameters)
{
  if (!isAngle(theParameters.Angle))
  {
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("BRepMesh: angular deflection ") + theParameters.Angle
        + " is outside (0, pi); 0.5 is used",
      Message_Warning);
    theParameters.Angle = THE_DEFAULT_ANGLE;
  }
  if (!isAngle(theParameters.AngleInterior))
    theParameters.AngleInterior = theParameters.Angle;
  if (!std::isfinite(theParameters.MinSize))
    theParameters.MinSize = -1.0;
  if (!isLength(theParameters.Deflection))
    return Standard_False;
  if (!isLength(theParameters.DeflectionInterior))
    theParameters.DeflectionInterior = theParameters.Deflection;
  return Standard_True;
}

void BRepMesh_Deflection::ComputeDeflection(IMeshData_Edge& theEdge, const IMeshTools_Parameters& theParameters)
{
  const Standard_Real anExtent = theParameters.Relative || theParameters.AdjustMinSize
                                   ? largestExtent(theEdge.Edge) : -1.0;
  Standard_Real aDeflection = theParameters.Deflection;
  if (theParameters.Relative)
    aDeflection *= std::max(anExtent, Precision::Confusion());
  theEdge.Deflection        = aDeflection;
  theEdge.AngularDeflection = isAngle(theParameters.Angle) ? theParameters.Angle : THE_DEFAULT_ANGLE;
  theEdge.MinSize           = minSize(theParameters, aDeflection, anExtent);
}

void BRepMesh_Deflection::ComputeDeflection(IMeshData_Face& theFace, const IMeshData_Model& theModel,
                                            const IMeshTools_Parameters& theParameters)
{
  const Standard_Real aBoundary = theParameters.Deflection;
  const Standard_Real anInterior =
    isLength(theParameters.DeflectionInterior) ? theParameters.DeflectionInterior : aBoundary;
  Standard_Real anExtent = -1.0;
  if (theParameters.Relative || theParameters.AdjustMinSize)
  {
    anExtent = largestExtent(theFace.Face);
    // A face without a finite box of its own (no wires on an unbounded
    // surface) is measured as the whole shape.
    if (anExtent <= 0.0 && theModel.MaxSize > 0.0)
      anExtent = theModel.MaxSize;
  }
  Standard_Real aDeflection = anInterior;
  if (theParameters.Relative)
    aDeflection *= std::max(anExtent, Precision::Confusion());
  if (theParameters.ForceFaceDeflection && !theFace.Face.IsNull())
  {
    const Standard_Real aTolerance = BRep_Tool::Tolerance(theFace.Face);
    if (std::isfinite(aTolerance))
      aDeflection = std::max(aDeflection, aTolerance);
  }
  const Standard_Real anAngle = isAngle(theParameters.AngleInterior) ? theParameters.AngleInterior
                                : isAngle(theParameters.Angle)       ? theParameters.Angle
                                                                     : THE_DEFAULT_ANGLE;
  theFace.Deflection        = aDeflection;
  theFace.AngularDeflection = anAngle;
  theFace.MinSize           = minSize(theParameters, aDeflection, anExtent);
}
