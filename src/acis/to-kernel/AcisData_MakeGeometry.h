#ifndef AcisData_MakeGeometry_HeaderFile
#define AcisData_MakeGeometry_HeaderFile

#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <gp_XYZ.hxx>

#include <cmath>

class AcisEnt_AcisObject;

//! What the geometry translators share: the transfer process that takes
//! their messages, the map of geometry already translated (so each curve or
//! surface is made once per translator), the length scale (kernel units per
//! model unit), the u and v parameter scales of the last surface and the file
//! version the records were read at.
class AcisData_MakeGeometry
{
public:
  //! Entities nested deeper than this are refused: only a file whose
  //! references loop gets there.
  static constexpr int THE_MAX_DEPTH = 64;

  AcisData_MakeGeometry(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                        const quorvane::handle<Transfer_MapContainer>& theMap, double theFactor);

  //! Whether every coordinate is a finite number.
  static bool IsFinite(const gp_XYZ& theVector)
  {
    return std::isfinite(theVector.X()) && std::isfinite(theVector.Y()) && std::isfinite(theVector.Z());
  }
  //! A finite vector long enough to give a direction.
  static bool IsDirection(const gp_XYZ& theVector) { return IsFinite(theVector) && theVector.Modulus() > 1e-12; }

  const quorvane::handle<Transfer_TransientProcess>& Process() const { return myProcess; }
  const quorvane::handle<Transfer_MapContainer>& MapContainer() const { return myMap; }
  double Factor() const { return myFactor; }
  double UScale() const { return myUScale; }
  double VScale() const { return myVScale; }
  int Version() const { return myVersion; }
  void SetVersion(int theVersion) { myVersion = theVersion; }

protected:
  //! Looks theEntity up in the map; true (with theResult, maybe null) when bound.
  bool findMapped(const quorvane::handle<Standard_Transient>& theEntity, quorvane::handle<Standard_Transient>& theResult) const;
  void bindMapped(const quorvane::handle<Standard_Transient>& theEntity, const quorvane::handle<Standard_Transient>& theResult);
  void addFail(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const;
  void addWarning(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const;

protected:
  quorvane::handle<Transfer_TransientProcess> myProcess;
  quorvane::handle<Transfer_MapContainer> myMap;
  double myFactor;
  double myUScale = 1.0;
  double myVScale = 1.0;
  int myVersion = 700;
};

#endif
