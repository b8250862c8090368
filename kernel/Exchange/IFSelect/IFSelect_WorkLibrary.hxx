#ifndef IFSelect_WorkLibrary_HeaderFile
#define IFSelect_WorkLibrary_HeaderFile

#include <IFSelect_ContextWrite.hxx>
#include <Interface_CopyTool.hxx>
#include <Message_Messenger.hxx>

#include <istream>
#include <map>

//! The file side of a norm: reads a file into a model, writes a model to a
//! file, copies models and dumps entities. A work session calls it; each
//! norm derives one.
class IFSelect_WorkLibrary : public Standard_Transient
{
  QRV_DEFINE_RTTI(IFSelect_WorkLibrary, Standard_Transient)
public:
  //! Reads theName into a model (made with theProtocol or otherwise) given
  //! back in theModel. Returns 0 on success, a negative value when the file
  //! could not be read, a positive one when it was read with failures.
  virtual Standard_Integer ReadFile(const Standard_CString theName,
                                    quorvane::handle<Interface_InterfaceModel>& theModel,
                                    const quorvane::handle<Interface_Protocol>& theProtocol) const = 0;

  //! The same from a stream already open; theName is for messages. The
  //! default cannot read streams and returns -1.
  virtual Standard_Integer ReadStream(const Standard_CString theName, std::istream& theStream,
                                      quorvane::handle<Interface_InterfaceModel>& theModel,
                                      const quorvane::handle<Interface_Protocol>& theProtocol) const;

  //! Writes the model of theContext to its file name; its checks receive
  //! the problems. False when the file was not written.
  virtual Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const = 0;

  //! Copies the entities of theList (with what they share) from theOriginal
  //! into theNewModel, a new empty model of the same norm, through theTool.
  //! The default does it with the copy tool and returns true.
  virtual Standard_Boolean CopyModel(const quorvane::handle<Interface_InterfaceModel>& theOriginal,
                                     quorvane::handle<Interface_InterfaceModel>& theNewModel,
                                     const Interface_EntityIterator& theList,
                                     Interface_CopyTool& theTool) const;

  //! Prints theEntity of theModel at detail theLevel.
  virtual void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                          const quorvane::handle<Interface_Protocol>& theProtocol,
                          const quorvane::handle<Standard_Transient>& theEntity,
                          const quorvane::handle<Message_Messenger>& theMessenger,
                          const Standard_Integer theLevel) const = 0;
  //! The same at the default level.
  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const;

  //! The default and the highest dump levels.
  void SetDumpLevels(const Standard_Integer theDefault, const Standard_Integer theMax);
  void DumpLevels(Standard_Integer& theDefault, Standard_Integer& theMax) const;
  //! Help text of a dump level.
  void SetDumpHelp(const Standard_Integer theLevel, const Standard_CString theHelp);
  Standard_CString DumpHelp(const Standard_Integer theLevel) const;

protected:
  IFSelect_WorkLibrary() : myDefaultLevel(0), myMaxLevel(0) {}

private:
  Standard_Integer myDefaultLevel;
  Standard_Integer myMaxLevel;
  std::map<Standard_Integer, TCollection_AsciiString> myHelps;
};

#endif
