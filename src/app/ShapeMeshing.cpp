#include "ShapeMeshing.h"

#include <VelkDefaultStyle.h>
#include <ZelDocument.h>

#include <BRepTools.hxx>

ShapeMeshing::ShapeMeshing(const TopoDS_Shape& theShapes, const VelkDefaultStyle& theStyle, double theAngle)
  : myShapes(theShapes), myParams(theStyle.MeshParameters()),
    myIsRelative(theStyle.TypeOfDeflection() == Aspect_TOD_RELATIVE)
{
  myParams.Deflection = myIsRelative
                        ? ZelDocument::Relative2AbsoluteDeflection(theShapes, theStyle.DeviationCoefficient())
                        : theStyle.MaximalChordialDeviation();
  myParams.Angle = theAngle;
}

bool ShapeMeshing::IsMeshed() const
{
  return BRepTools::Triangulation(myShapes, myParams.Deflection);
}
