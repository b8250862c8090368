#ifndef IGESToBRep_Actor_HeaderFile
#define IGESToBRep_Actor_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>

#include <IGESToBRep_CurveAndSurface.hxx>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

//! The read actor of the IGES norm: transfers a root entity into a shape
//! binder through IGESToBRep_CurveAndSurface.
class IGESToBRep_Actor : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(IGESToBRep_Actor, Transfer_ActorOfTransientProcess)
public:
  IGESToBRep_Actor();
  ~IGESToBRep_Actor() override;

  //! True for an IGES entity of a type that gives geometry.
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;
  //! A shape binder, or none (a fail in the process's check) when the entity gives no shape.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;

  //! The roots of theModel in file order: the independent entities (subordinate
  //! status 0) that give geometry; with theOnlyVisible, only those not blanked.
  static quorvane::handle<TColStd_HSequenceOfTransient> Roots(const quorvane::handle<IGESData_IGESModel>& theModel,
                                                              const Standard_Boolean theOnlyVisible);

  //! The roots a reader is about to transfer, in order. When one of them is
  //! transferred, the next ones that are translated by themselves (all but
  //! subfigures, groups and B-Rep solids and shells, which the user must be
  //! able to stop) are translated with it on several threads; their
  //! messages are recorded as each is transferred, so the results do not
  //! depend on the threads. With theModel, the members of the subfigures
  //! and groups among the roots are translated so too, in the order their
  //! owners transfer them.
  void SetRoots(const quorvane::handle<TColStd_HSequenceOfTransient>& theRoots,
                const quorvane::handle<IGESData_IGESModel>& theModel = nullptr);

  //! An entity with the shape its transfer gave.
  using Item = std::pair<quorvane::handle<IGESData_IGESEntity>, TopoDS_Shape>;
  //! Sews the faces among theItems that meet along their boundaries (within
  //! the precision of theProcess's model) into shells: faces read from
  //! entities of their own, trimmed surfaces above all, share no edge. Each
  //! shell takes the place of the first of its faces, with that face's
  //! entity, and its other faces leave the list; each sewn face's entity is
  //! bound in theProcess to the face as the shell holds it. Shells that
  //! close are turned outwards.
  static void SewFaces(std::vector<Item>& theItems, const quorvane::handle<Transfer_TransientProcess>& theProcess);

  //! The independent entities of theModel that give no shape and serve no
  //! other entity (annotations, attribute tables ...): what a reader skips.
  static quorvane::handle<TColStd_HSequenceOfTransient> Skipped(const quorvane::handle<IGESData_IGESModel>& theModel);

private:
  TopoDS_Shape transferShape(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                             const quorvane::handle<Transfer_TransientProcess>& theProcess);
  //! The shape of a member of a subfigure or group, transferred through
  //! theProcess (so that each entity is translated once).
  TopoDS_Shape memberShape(const quorvane::handle<IGESData_IGESEntity>& theOwner, const Standard_Integer theDirNumber,
                           const quorvane::handle<Transfer_TransientProcess>& theProcess);
  IGESToBRep_CurveAndSurface& tool(const quorvane::handle<IGESData_IGESModel>& theModel);
  //! The translation of theEntity made ahead (translating the batch it
  //! starts when there is none yet), or null when it is not one of the roots.
  IGESToBRep_CurveAndSurface::Translation* ahead(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                                 const quorvane::handle<IGESData_IGESModel>& theModel,
                                                 const quorvane::handle<Transfer_TransientProcess>& theProcess);

private:
  std::unique_ptr<IGESToBRep_CurveAndSurface> myTool;
  quorvane::handle<IGESData_IGESModel> myToolModel;
  //! The subfigures and groups under way, outermost first: a member found
  //! here is a cycle.
  std::vector<const IGESData_IGESEntity*> myStack;
  //! Adds theEntity to the entities translated ahead when it translates by
  //! itself, else the members it leads to (subfigure instances, definitions
  //! and groups), depth first as the transfer meets them.
  void addAhead(const quorvane::handle<IGESData_IGESEntity>& theEntity, const quorvane::handle<IGESData_IGESModel>& theModel,
                std::unordered_set<const IGESData_IGESEntity*>& theVisited, int theDepth);
private:
  //! The entities translated ahead (roots, members of the roots), their
  //! place among them and their results (kept until each is transferred).
  std::vector<quorvane::handle<IGESData_IGESEntity>> myAhead;
  std::unordered_map<const IGESData_IGESEntity*, size_t> myAheadIndex;
  std::vector<std::unique_ptr<IGESToBRep_CurveAndSurface::Translation>> myAheadResults;
};

#endif
