#ifndef Interface_GTool_HeaderFile
#define Interface_GTool_HeaderFile

#include <Interface_GeneralLib.hxx>
#include <NCollection_DataMap.hxx>

//! A protocol with its general library and a cache of the module and case
//! number selected for each entity, so that repeated questions about the
//! entities of one model do not search the library again.
class Interface_GTool : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_GTool, Standard_Transient)
public:
  Interface_GTool() {}
  //! A tool for theProtocol; theNbEntities sizes the cache.
  explicit Interface_GTool(const quorvane::handle<Interface_Protocol>& theProtocol,
                           const Standard_Integer theNbEntities = 0);

  //! Changes the protocol (and the library), unless it is the same and
  //! theToEnforce is false; the cache is cleared.
  void SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol,
                   const Standard_Boolean theToEnforce = Standard_False);
  const quorvane::handle<Interface_Protocol>& Protocol() const { return myProtocol; }
  Interface_GeneralLib& Lib() { return myLib; }
  const Interface_GeneralLib& Lib() const { return myLib; }

  //! Sizes the cache for theNbEntities (grows only, unless theToEnforce).
  void Reservate(const Standard_Integer theNbEntities, const Standard_Boolean theToEnforce = Standard_False);
  void ClearEntities() { myCache.Clear(); }

  //! The module and case number of theEntity; cached unless theToEnforce
  //! asks for a new search.
  Standard_Boolean Select(const quorvane::handle<Standard_Transient>& theEntity,
                          quorvane::handle<Interface_GeneralModule>& theModule,
                          Standard_Integer& theCaseNumber,
                          const Standard_Boolean theToEnforce = Standard_False);

private:
  struct Selection
  {
    quorvane::handle<Interface_GeneralModule> Module;
    Standard_Integer CaseNumber = 0;
  };

  quorvane::handle<Interface_Protocol> myProtocol;
  Interface_GeneralLib myLib;
  NCollection_DataMap<quorvane::handle<Standard_Transient>, Selection> myCache;
};

#endif
