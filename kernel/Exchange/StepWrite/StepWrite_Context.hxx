#ifndef StepWrite_Context_HeaderFile
#define StepWrite_Context_HeaderFile

#include <STEPControl_Schema.hxx>
#include <StepData_Entity.hxx>
#include <StepData_StepModel.hxx>
#include <Transfer_FinderProcess.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

//! What the writing of one STEP model shares: the model being filled, the
//! schema, the length unit (working units to the file unit of
//! "write.step.unit"), the uncertainty written ("write.precision.*"), the
//! representation context every shape representation refers to, and the
//! entities made for shared objects (a surface used by two faces, a part
//! placed twice), so each is written once.
class StepWrite_Context
{
public:
  StepWrite_Context(const quorvane::handle<StepData_StepModel>& theModel, const STEPControl_Schema theSchema,
                    const quorvane::handle<Transfer_FinderProcess>& theProcess);

  const quorvane::handle<StepData_StepModel>& Model() const { return myModel; }
  STEPControl_Schema Schema() const { return mySchema; }
  quorvane::handle<Transfer_FinderProcess> Process() const { return myProcess; }

  //! File units per working unit.
  Standard_Real LengthFactor() const { return myLengthFactor; }
  //! theLength (working units) in the file unit: the working unit's size
  //! over the file unit's, so that a length of whole file units is written
  //! whole.
  Standard_Real ToFile(const Standard_Real theLength) const { return theLength * myUnitSizes[0] / myUnitSizes[1]; }

  //! A new entity of theType added to the model.
  quorvane::handle<StepData_Entity> NewEntity(const Standard_CString theType);

  //! The entity written for theObject (a geometry or shape handle), null
  //! when none was.
  quorvane::handle<StepData_Entity> Shared(const Standard_Transient* theObject) const;
  void SetShared(const Standard_Transient* theObject, const quorvane::handle<StepData_Entity>& theEntity);

  //! The facets written for a face that has no entity of its own (a mesh
  //! written triangle by triangle), null when none were; the face is held
  //! so that its address names no other face later.
  const std::vector<quorvane::handle<StepData_Entity>>* Facets(const Standard_Transient* theFace) const;
  void SetFacets(const quorvane::handle<Standard_Transient>& theFace,
                 std::vector<quorvane::handle<StepData_Entity>>&& theFacets);

  //! The geometric_representation_context with units and uncertainty,
  //! made on first use; theUncertainty in working units.
  quorvane::handle<StepData_Entity> RepresentationContext(const Standard_Real theUncertainty);

private:
  quorvane::handle<StepData_StepModel> myModel;
  STEPControl_Schema mySchema;
  //! Not owned: the write actor keeps its context and the process keeps its
  //! actor, so a handle here would keep all three alive for ever.
  Transfer_FinderProcess* myProcess = nullptr;
  Standard_Real myLengthFactor = 1.0;
  Standard_Real myUnitSizes[2] = { 1.0, 1.0 }; //!< working unit and file unit, in mm
  Standard_Integer myUnitCode = 2;             //!< the file's length unit (millimetre)
  //! The entities written for shared objects: a table of (object, entity)
  //! slots, open addressed by the object's address, at most half full and
  //! a power of two long. A transfer looks up every curve, surface and
  //! shape it writes, millions in a large model.
  struct SharedSlot
  {
    const Standard_Transient* Object = nullptr;
    quorvane::handle<StepData_Entity> Entity;
  };
  std::vector<SharedSlot> myShared;
  std::size_t myNbShared = 0;
  //! The objects of myShared, held so that none is freed and its address
  //! taken by another (located geometry is made anew for each use).
  std::vector<quorvane::handle<Standard_Transient>> myHeld;

  std::unordered_map<const Standard_Transient*,
                     std::pair<quorvane::handle<Standard_Transient>, std::vector<quorvane::handle<StepData_Entity>>>>
    myFacets;

  std::size_t sharedSlot(const Standard_Transient* theObject) const;
  quorvane::handle<StepData_Entity> myContext;
};

#endif
