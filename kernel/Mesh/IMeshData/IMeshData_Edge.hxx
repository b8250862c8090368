#ifndef IMeshData_Edge_HeaderFile
#define IMeshData_Edge_HeaderFile

#include <IMeshData_Curve.hxx>
#include <IMeshData_PCurve.hxx>
#include <IMeshData_Status.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Edge.hxx>

#include <vector>

//! One edge of the shape being meshed, discretised once per call and shared
//! by every face that uses it.
struct IMeshData_Edge
{
  IMeshData_Edge()
  : Deflection(0.0),
    AngularDeflection(0.0),
    MinSize(0.0),
    IsFree(Standard_False),
    IsDegenerated(Standard_False),
    IsSameParameter(Standard_True),
    IsKept(Standard_False),
    NbRefinements(0),
    Status(IMeshData_NoError)
  {
  }

  TopoDS_Edge                   Edge;              //!< the edge without location, forward
  IMeshData_Curve               Curve;             //!< its 3D polygon
  std::vector<IMeshData_PCurve> PCurves;           //!< one per use on a face (two for a seam), in face order
  Standard_Real                 Deflection;        //!< absolute linear deflection used
  Standard_Real                 AngularDeflection; //!< angle between adjacent segments used, radians
  Standard_Real                 MinSize;           //!< absolute smallest segment length used
  Standard_Boolean              IsFree;            //!< used by no face: gets a Poly_Polygon3D
  Standard_Boolean              IsDegenerated;     //!< collapsed to its vertex (pole, apex)
  Standard_Boolean              IsSameParameter;   //!< pcurves evaluated at the curve's parameters
  //! Curve comes from its polygon on a kept face's triangulation (set by the
  //! builder) and is never rediscretised nor refined in this call.
  Standard_Boolean              IsKept;
  Standard_Integer              NbRefinements;     //!< finer retries done for open or crossing wires
  Standard_Integer              Status;            //!< OR of IMeshData_Status
  TCollection_AsciiString       FailureText;       //!< why Status is not NoError; sent by the driver in record order

  //! The pcurve of the use on theFace with theOrientation, or null.
  const IMeshData_PCurve* FindPCurve(const Standard_Integer theFace, const TopAbs_Orientation theOrientation) const
  {
    for (const IMeshData_PCurve& aPCurve : PCurves)
    {
      if (aPCurve.Face == theFace && aPCurve.Orientation == theOrientation)
        return &aPCurve;
    }
    return nullptr;
  }
};

#endif
