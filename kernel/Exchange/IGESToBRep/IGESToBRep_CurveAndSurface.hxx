#ifndef IGESToBRep_CurveAndSurface_HeaderFile
#define IGESToBRep_CurveAndSurface_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <Message_ProgressIndicator.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <utility>
#include <vector>

//! Translates the entities of an IGES model into kernel shapes: points,
//! curves (100-130), surfaces (108-128, 140-144, 190-198), B-Rep solids
//! (186 and 502-514), subfigures (308, 408), groups (402), each placed by its
//! transformation chain (124) and scaled to the system unit.
//!
//! Faults of one entity (counts beyond the parameters present, degrees
//! outside 1-25, inconsistent knots or weights, pointers to nothing, cycles,
//! nesting beyond 64) are fails of its check; it gives a null shape and the
//! caller goes on with the others.
class IGESToBRep_CurveAndSurface
{
public:
  //! Settings from the static parameters and the model's global section:
  //! "xstep.quorvane.unit", "read.maxprecision.*", "read.precision.*",
  //! "read.iges.bspline.continuity", "read.surfacecurve.mode".
  explicit IGESToBRep_CurveAndSurface(const quorvane::handle<IGESData_IGESModel>& theModel);

  //! The factor from file lengths to system lengths.
  Standard_Real UnitFactor() const;
  //! The working precision, in system lengths.
  Standard_Real Precision() const;
  //! The greatest tolerance a repair may give a shape, in system lengths.
  Standard_Real MaxTolerance() const { return myMaxTolerance; }

  //! The shape of theEntity; a null shape (and a fail in the entity's check)
  //! when it cannot be translated.
  TopoDS_Shape TransferGeometry(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! What the translation of one entity gave, before it is recorded.
  struct Translation
  {
    TopoDS_Shape Shape;
    std::vector<std::string> Warnings;
    std::string Fail;                  //!< empty unless the entity gives no shape
    Standard_Boolean IsInterrupted = Standard_False; //!< the user stopped it: nothing to record
    //! The faces of the B-Rep faces (510) of a solid or shell as they
    //! stand in Shape, for the names and colours those entities carry.
    std::vector<std::pair<quorvane::handle<IGESData_IGESEntity>, TopoDS_Shape>> Faces;
  };
  //! Translates theEntity without writing to the model, so that several
  //! entities may be translated at once on different threads.
  Translation Translate(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                        const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const;
  //! Puts the messages of theTranslation into theEntity's check of the
  //! model (one thread at a time); its shape, null after a fail.
  TopoDS_Shape Record(const quorvane::handle<IGESData_IGESEntity>& theEntity, const Translation& theTranslation);

private:
  quorvane::handle<IGESData_IGESModel> myModel;
  Standard_Real myUnitFactor = 1.0;
  Standard_Real myPrecision = 1.0e-7;
  Standard_Real myMaxTolerance = 1.0;
  Standard_Integer myContinuity = 1;
  Standard_Integer mySurfaceCurveMode = 0;
};

#endif
