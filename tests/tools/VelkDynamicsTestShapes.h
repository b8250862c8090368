#ifndef VelkDynamicsTestShapes_HeaderFile
#define VelkDynamicsTestShapes_HeaderFile

#include <MeshData_Data.h>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>

//! Shapes the physics tests share.
namespace VelkDynamicsTestShapes
{
  inline Bnd_Box makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    Bnd_Box aBox;
    aBox.Add(theMin);
    aBox.Add(theMax);
    return aBox;
  }

  //! A closed tetrahedron mesh on one face.
  inline TopoDS_Shape makeTetra(const gp_XYZ& theShift = gp_XYZ())
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const float aShift[3] = {float(theShift.X()), float(theShift.Y()), float(theShift.Z())};
    for (const NCollection_Vec3<float>& aNode : {NCollection_Vec3<float>(0, 0, 0), NCollection_Vec3<float>(1, 0, 0),
                                                  NCollection_Vec3<float>(0, 1, 0), NCollection_Vec3<float>(0, 0, 1)})
      aMesh->myPositions.Append(aNode + NCollection_Vec3<float>(aShift[0], aShift[1], aShift[2]));
    for (const NCollection_Vec4<int>& anElem : {NCollection_Vec4<int>(0, 2, 1, -1), NCollection_Vec4<int>(0, 1, 3, -1),
                                                 NCollection_Vec4<int>(1, 2, 3, -1), NCollection_Vec4<int>(0, 3, 2, -1)})
      aMesh->myElements.Append(anElem);
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }
} // namespace VelkDynamicsTestShapes

#endif
