#ifndef IGESData_Param_HeaderFile
#define IGESData_Param_HeaderFile

#include <Standard_TypeDef.hxx>

//! What a parameter of an entity holds as the file gives it. Pointers to
//! other entities are integers (directory-entry numbers, negative for the
//! definition entities of the directory fields).
enum IGESData_ParamKind : unsigned char
{
  IGESData_ParamVoid,    //!< an empty field: the entity's default applies
  IGESData_ParamInteger, //!< digits without a decimal point or exponent
  IGESData_ParamReal,    //!< a finite real
  IGESData_ParamText     //!< a Hollerith string
};

//! One parameter: its kind and value. A text parameter keeps the index of
//! its text in the entity's list of texts.
struct IGESData_Param
{
  Standard_Real Real = 0.0;
  Standard_Integer Integer = 0;
  IGESData_ParamKind Kind = IGESData_ParamVoid;
};

#endif
