#ifndef StepData_ParamKind_HeaderFile
#define StepData_ParamKind_HeaderFile

//! What a parameter of a STEP instance holds. The kinds from Text on own
//! what they hold (StepData_Field frees it).
enum StepData_ParamKind : unsigned char
{
  StepData_ParamKind_Unset,     //!< "$"
  StepData_ParamKind_Derived,   //!< "*"
  StepData_ParamKind_Integer,
  StepData_ParamKind_Real,
  StepData_ParamKind_Text,      //!< a string, decoded to UTF-8
  StepData_ParamKind_Enum,      //!< ".NAME." (.T., .F. and .U. included)
  StepData_ParamKind_Binary,    //!< "\"...\"": bits, as written
  StepData_ParamKind_Reference, //!< "#n", resolved to an entity of the model
  StepData_ParamKind_List,      //!< "( ... )"
  StepData_ParamKind_Typed      //!< "TYPE( value )": a select of a defined type
};

#endif
