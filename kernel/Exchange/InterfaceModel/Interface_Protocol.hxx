#ifndef Interface_Protocol_HeaderFile
#define Interface_Protocol_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class Interface_Check;
class Interface_Graph;
class Interface_InterfaceModel;

//! Describes one norm of exchange to the framework: which classes are its
//! entities (a case number for each, 0 for the others), what model it uses,
//! and the protocols it builds on (resources). Modules (general, reader ...)
//! are registered per protocol and answer per case number.
class Interface_Protocol : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_Protocol, Standard_Transient)
public:
  //! The protocol set as the active one of the process (may be null); used
  //! where no protocol is given explicitly.
  static quorvane::handle<Interface_Protocol> Active();
  static void SetActive(const quorvane::handle<Interface_Protocol>& theProtocol);
  static void ClearActive();

  //! Number of protocols this one builds on.
  virtual Standard_Integer NbResources() const = 0;
  virtual quorvane::handle<Interface_Protocol> Resource(const Standard_Integer theNum) const = 0;

  //! The case number of theObject: TypeNumber of its type (its dynamic
  //! type, or Type(theObject, 1) when IsDynamicType is false); 0 for a null
  //! object or an object this protocol does not know.
  virtual Standard_Integer CaseNumber(const quorvane::handle<Standard_Transient>& theObject) const;
  //! True: the case number follows the object's dynamic type.
  virtual Standard_Boolean IsDynamicType(const quorvane::handle<Standard_Transient>& theObject) const;
  //! Number of types theObject answers to (1 by default).
  virtual Standard_Integer NbTypes(const quorvane::handle<Standard_Transient>& theObject) const;
  //! The type of rank theNum of theObject (its dynamic type by default).
  quorvane::handle<Standard_Type> Type(const quorvane::handle<Standard_Transient>& theObject,
                                       const Standard_Integer theNum = 1) const;
  //! The case number of a type; 0 for a type of no entity of this norm.
  virtual Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const = 0;

  //! Checks a whole model (through its graph); true when nothing is wrong.
  //! Does nothing by default.
  virtual Standard_Boolean GlobalCheck(const Interface_Graph& theGraph,
                                       quorvane::handle<Interface_Check>& theCheck) const;

  //! A new empty model of this norm.
  virtual quorvane::handle<Interface_InterfaceModel> NewModel() const = 0;
  //! True when theModel is a model of this norm.
  virtual Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const = 0;
  //! An entity standing for one that could not be recognised.
  virtual quorvane::handle<Standard_Transient> UnknownEntity() const = 0;
  virtual Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>& theEntity) const = 0;
};

#endif
