#ifndef Transfer_FinderProcess_HeaderFile
#define Transfer_FinderProcess_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <Transfer_ProcessForFinder.hxx>
#include <Transfer_TransientMapper.hxx>

//! The process that writes: its starts are finders (shape mappers,
//! transient mappers), its results the entities of the file model being
//! built, which it knows.
class Transfer_FinderProcess : public Transfer_ProcessForFinder
{
  QRV_DEFINE_RTTI(Transfer_FinderProcess, Transfer_ProcessForFinder)
public:
  explicit Transfer_FinderProcess(const Standard_Integer theNb = 10000);

  void SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel) { myModel = theModel; }
  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }

  //! The index of the first mapped finder after theNum0 that has an
  //! attribute theName; 0 when none.
  Standard_Integer NextMappedWithAttribute(const Standard_CString theName, const Standard_Integer theNum0) const;

  //! The mapper of theObject: the one already mapped, or a new one.
  quorvane::handle<Transfer_TransientMapper> TransientMapper(const quorvane::handle<Standard_Transient>& theObject) const;

  //! Prints the finder's value type.
  void PrintTrace(const quorvane::handle<Transfer_Finder>& theStart,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override;

  //! Prints the counts of the transfer: theMode 0 roots only, 1 every start.
  void PrintStats(const Standard_Integer theMode, const quorvane::handle<Message_Messenger>& theMessenger) const;

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
};

#endif
