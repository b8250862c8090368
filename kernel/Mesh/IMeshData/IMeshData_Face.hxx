#ifndef IMeshData_Face_HeaderFile
#define IMeshData_Face_HeaderFile

#include <IMeshData_Status.hxx>
#include <TCollection_AsciiString.hxx>
#include <IMeshData_Wire.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

//! One face of the shape being meshed. A face used under several placements
//! is one record, meshed once in its own frame.
struct IMeshData_Face
{
  IMeshData_Face()
  : Deflection(0.0),
    AngularDeflection(0.0),
    MinSize(0.0),
    UMin(0.0),
    UMax(0.0),
    VMin(0.0),
    VMax(0.0),
    IsKept(Standard_False),
    Status(IMeshData_NoError)
  {
  }

  TopoDS_Face                 Face;              //!< the face without location, forward
  std::vector<IMeshData_Wire> Wires;             //!< the outer wire first, then holes, then internal wires
  std::vector<gp_Pnt>         InternalVertexPoints; //!< INTERNAL vertices taken as nodes (InternalVerticesMode)
  std::vector<gp_Pnt2d>       InternalVertexUV;  //!< their (u, v) on the face, same order
  Standard_Real               Deflection;        //!< absolute linear deflection inside the face
  Standard_Real               AngularDeflection; //!< radians
  Standard_Real               MinSize;           //!< absolute smallest element size
  //! (u, v) bounds of the face (BRepTools::UVBounds; the surface's own
  //! bounds for a face without wires), set by the builder.
  Standard_Real               UMin, UMax, VMin, VMax;
  Standard_Boolean            IsKept;            //!< an earlier triangulation fine enough is kept (CleanModel off)
  Standard_Integer            Status;            //!< OR of IMeshData_Status
  TCollection_AsciiString     FailureText;       //!< why Status is not NoError; sent by the driver in record order
  //! The result: nodes in the face's frame with UV nodes and normals, and
  //! Deflection() the largest deviation measured (at least Deflection
  //! above); null until meshed, and when the face failed.
  quorvane::handle<Poly_Triangulation> Triangulation;
};

#endif
