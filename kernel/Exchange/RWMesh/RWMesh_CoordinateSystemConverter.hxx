#ifndef RWMesh_CoordinateSystemConverter_HeaderFile
#define RWMesh_CoordinateSystemConverter_HeaderFile

#include <Graphic3d_Vec3.hxx>
#include <RWMesh_CoordinateSystem.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

//! Converts positions, normals and placements from the length unit and
//! axes of a file (input) to those of the document (output), or back.
//!
//! Length units are the size of one unit in metres (0.001 for
//! millimetres); the scale applies when both are set (positive) and
//! differ. The axes conversion applies when both systems are defined: a
//! position with coordinates x in the input system gets its coordinates in
//! the output system. The converter is empty (changes nothing) otherwise.
class RWMesh_CoordinateSystemConverter
{
public:
  //! The axes of a standard system: Zup has Z as main direction and X as
  //! X direction; Yup has Y as main direction and X as X direction (its
  //! third axis is then -Z, its forward direction).
  static gp_Ax3 StandardCoordinateSystem(const RWMesh_CoordinateSystem theSystem);

  //! An empty converter: no units, no systems.
  RWMesh_CoordinateSystemConverter();

  //! True when the converter changes nothing.
  Standard_Boolean IsEmpty() const { return !myHasScale && !myHasTransform; }

  Standard_Real InputLengthUnit() const { return myInputLengthUnit; }
  void SetInputLengthUnit(const Standard_Real theUnit)
  {
    Init(myInputAx3, theUnit, myOutputAx3, myOutputLengthUnit);
  }
  Standard_Real OutputLengthUnit() const { return myOutputLengthUnit; }
  void SetOutputLengthUnit(const Standard_Real theUnit)
  {
    Init(myInputAx3, myInputLengthUnit, myOutputAx3, theUnit);
  }

  Standard_Boolean HasInputCoordinateSystem() const { return myHasInputAx3; }
  const gp_Ax3& InputCoordinateSystem() const { return myInputAx3; }
  void SetInputCoordinateSystem(const gp_Ax3& theSystem)
  {
    myHasInputAx3 = Standard_True;
    Init(theSystem, myInputLengthUnit, myOutputAx3, myOutputLengthUnit);
  }
  //! Undefined clears the input system.
  void SetInputCoordinateSystem(const RWMesh_CoordinateSystem theSystem)
  {
    myHasInputAx3 = theSystem != RWMesh_CoordinateSystem_Undefined;
    Init(StandardCoordinateSystem(theSystem), myInputLengthUnit, myOutputAx3, myOutputLengthUnit);
  }

  Standard_Boolean HasOutputCoordinateSystem() const { return myHasOutputAx3; }
  const gp_Ax3& OutputCoordinateSystem() const { return myOutputAx3; }
  void SetOutputCoordinateSystem(const gp_Ax3& theSystem)
  {
    myHasOutputAx3 = Standard_True;
    Init(myInputAx3, myInputLengthUnit, theSystem, myOutputLengthUnit);
  }
  void SetOutputCoordinateSystem(const RWMesh_CoordinateSystem theSystem)
  {
    myHasOutputAx3 = theSystem != RWMesh_CoordinateSystem_Undefined;
    Init(myInputAx3, myInputLengthUnit, StandardCoordinateSystem(theSystem), myOutputLengthUnit);
  }

  //! Sets everything at once (the "has system" flags are kept as they are).
  void Init(const gp_Ax3& theInputSystem, const Standard_Real theInputLengthUnit,
            const gp_Ax3& theOutputSystem, const Standard_Real theOutputLengthUnit);

  //! The scale from input to output units (1 without scale).
  Standard_Real UnitFactor() const { return myUnitFactor; }
  //! The change of axes (identity without one).
  const gp_Trsf& Transformation() const { return myTrsf; }

  //! A placement of the file (translation in input units, input axes)
  //! expressed for the document.
  void TransformTransformation(gp_Trsf& theTrsf) const;
  void TransformPosition(gp_XYZ& thePosition) const;
  //! Normals turn with the axes; they are not scaled.
  void TransformNormal(Graphic3d_Vec3& theNormal) const;

private:
  gp_Ax3 myInputAx3;
  gp_Ax3 myOutputAx3;
  Standard_Real myInputLengthUnit;
  Standard_Real myOutputLengthUnit;
  Standard_Boolean myHasInputAx3;
  Standard_Boolean myHasOutputAx3;

  gp_Trsf myTrsf;
  gp_Trsf myTrsfInv;
  Standard_Real myUnitFactor;
  Standard_Boolean myHasScale;
  Standard_Boolean myHasTransform;
};

#endif
