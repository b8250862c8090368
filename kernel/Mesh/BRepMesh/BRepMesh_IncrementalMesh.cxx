#include <BRepMesh_IncrementalMesh.hxx>

#include <Standard_NotImplemented.hxx>

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh()
: myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0)
{
}

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape,
                                                   const IMeshTools_Parameters& theParameters)
: myShape(theShape),
  myParameters(theParameters),
  myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0)
{
  Perform();
}

BRepMesh_IncrementalMesh::BRepMesh_IncrementalMesh(const TopoDS_Shape& theShape, const Standard_Real theLinDeflection,
                                                   const Standard_Boolean isRelative,
                                                   const Standard_Real theAngDeflection,
                                                   const Standard_Boolean isInParallel)
: myShape(theShape),
  myIsDone(Standard_False),
  myIsModified(Standard_False),
  myStatus(IMeshData_NoError),
  myNbFailedFaces(0)
{
  myParameters.Deflection = theLinDeflection;
  myParameters.Relative   = isRelative;
  myParameters.Angle      = theAngDeflection;
  myParameters.InParallel = isInParallel;
  Perform();
}

BRepMesh_IncrementalMesh::~BRepMesh_IncrementalMesh() = default;

void BRepMesh_IncrementalMesh::Perform()
{
  throw Standard_NotImplemented("BRepMesh_IncrementalMesh::Perform");
}
