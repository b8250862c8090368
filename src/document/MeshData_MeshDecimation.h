#ifndef MeshData_MeshDecimation_HeaderFile
#define MeshData_MeshDecimation_HeaderFile

#include <MeshData_Data.h>

class TopoDS_Shape;

//! Parameters of mesh decimation, checked when set. This build carries no
//! decimation algorithm: Perform() reports that and returns null.
class MeshData_MeshDecimation
{
public:
  enum DecimateAlgo : int
  {
    DecimateAlgo_Default = 0
  };

  MeshData_MeshDecimation();

  DecimateAlgo Algo() const { return myAlgo; }
  void SetAlgo(const DecimateAlgo theAlgo) { myAlgo = theAlgo; }

  double TargetSizeRatio() const { return myTargetSizeRatio; }
  //! Standard_ProgramError outside [1e-7, 0.9999999].
  void SetTargetSizeRatio(const double theRatio);

  double FeatureAngle() const { return myFeatureAngle; }
  //! Radians; Standard_ProgramError outside [0, pi].
  void SetFeatureAngle(const double theAngle);

  double SplitAngle() const { return mySplitAngle; }
  //! Radians; Standard_ProgramError outside [0, pi].
  void SetSplitAngle(const double theAngle);

  int IntParameter() const { return myIntParameter; }
  void SetIntParameter(const int theValue) { myIntParameter = theValue; }

  //! Always null; a non-null shape gets the message "Decimation tool is unavailable!".
  quorvane::handle<MeshData_Data> Perform(const TopoDS_Shape& theShape) const;

private:
  DecimateAlgo myAlgo;
  double myTargetSizeRatio;
  double myFeatureAngle;
  double mySplitAngle;
  int myIntParameter;
};

#endif
