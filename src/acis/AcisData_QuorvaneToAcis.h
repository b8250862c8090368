#ifndef AcisData_QuorvaneToAcis_HeaderFile
#define AcisData_QuorvaneToAcis_HeaderFile

#include <AcisData_QuorvaneToObj.h>
#include <AcisEnt_HSequenceOfAcisObject.h>

#include <Transfer_FinderProcess.hxx>

//! The kernel-to-ACIS translator that a model holds: the bodies it made
//! (the roots, in order) and every other entity it made, which the model
//! writes after the bodies.
class AcisData_QuorvaneToAcis : public AcisData_QuorvaneToObj
{
public:
  AcisData_QuorvaneToAcis();
  ~AcisData_QuorvaneToAcis();

  //! Forgets everything made so far, releasing the links between entities.
  void Init();

  //! Adds a body made for the model.
  void AppendRoot(const quorvane::handle<AcisEnt_AcisObject>& theBody) { myRoots->Append(theBody); }
  //! Adds an entity that the model writes after the bodies.
  void Append(const quorvane::handle<AcisEnt_AcisObject>& theEntity) { myEntities->Append(theEntity); }

  const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& Roots() const { return myRoots; }
  const quorvane::handle<AcisEnt_HSequenceOfAcisObject>& Entities() const { return myEntities; }

  const quorvane::handle<Transfer_FinderProcess>& FinderProcess() const { return myFinder; }
  void SetFinderProcess(const quorvane::handle<Transfer_FinderProcess>& theFinder) { myFinder = theFinder; }

private:
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myRoots;
  quorvane::handle<AcisEnt_HSequenceOfAcisObject> myEntities;
  quorvane::handle<Transfer_FinderProcess> myFinder;
};

#endif
