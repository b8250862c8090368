#ifndef IGESToBRep_Actor_HeaderFile
#define IGESToBRep_Actor_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>

//! The read actor of the IGES norm: transfers a root entity into a shape
//! binder through IGESToBRep_CurveAndSurface.
class IGESToBRep_Actor : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(IGESToBRep_Actor, Transfer_ActorOfTransientProcess)
public:
  IGESToBRep_Actor() {}

  //! True for an IGES entity of a type that gives geometry.
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;
  //! A shape binder, or none (a fail in the process's check) when the entity gives no shape.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;

  //! The roots of theModel in file order: the independent entities (subordinate
  //! status 0) that give geometry; with theOnlyVisible, only those not blanked.
  static quorvane::handle<TColStd_HSequenceOfTransient> Roots(const quorvane::handle<IGESData_IGESModel>& theModel,
                                                              const Standard_Boolean theOnlyVisible);
};

#endif
