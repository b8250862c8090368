#ifndef Interface_GeneralLib_HeaderFile
#define Interface_GeneralLib_HeaderFile

#include <Interface_GeneralModule.hxx>
#include <Interface_Protocol.hxx>
#include <NCollection_Sequence.hxx>

//! The general modules that serve a protocol: a library built from the
//! process-wide list of (module, protocol) pairs that SetGlobal records.
//! A library for a protocol holds the modules of that protocol and of its
//! resources, recursively; Select finds the module that knows an entity.
class Interface_GeneralLib
{
public:
  //! Records theModule for theProtocol, process-wide; recording the same
  //! pair again does nothing. Null handles are ignored.
  static void SetGlobal(const quorvane::handle<Interface_GeneralModule>& theModule,
                        const quorvane::handle<Interface_Protocol>& theProtocol);

  //! An empty library.
  Interface_GeneralLib() : myCurrent(0) {}
  //! The library of theProtocol and its resources.
  explicit Interface_GeneralLib(const quorvane::handle<Interface_Protocol>& theProtocol);

  //! Adds the modules of theProtocol (and its resources) not yet in the library.
  void AddProtocol(const quorvane::handle<Standard_Transient>& theProtocol);
  void Clear();
  //! Takes every recorded pair.
  void SetComplete();

  //! Finds the first module whose protocol gives theObject a case number;
  //! false (theCaseNumber 0) when none does.
  Standard_Boolean Select(const quorvane::handle<Standard_Transient>& theObject,
                          quorvane::handle<Interface_GeneralModule>& theModule,
                          Standard_Integer& theCaseNumber) const;

  void Start() { myCurrent = 1; }
  Standard_Boolean More() const { return myCurrent >= 1 && myCurrent <= myModules.Length(); }
  void Next() { ++myCurrent; }
  const quorvane::handle<Interface_GeneralModule>& Module() const;
  const quorvane::handle<Interface_Protocol>& Protocol() const;

private:
  void add(const quorvane::handle<Interface_GeneralModule>& theModule,
           const quorvane::handle<Interface_Protocol>& theProtocol);

private:
  NCollection_Sequence<quorvane::handle<Interface_GeneralModule>> myModules;
  NCollection_Sequence<quorvane::handle<Interface_Protocol>> myProtocols;
  Standard_Integer myCurrent;
};

#endif
