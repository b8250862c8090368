#ifndef JtData_Setup_HeaderFile
#define JtData_Setup_HeaderFile

//! Registers every JT class and loads the JT message resource when the
//! kernel's message files lack it; runs once per process, later calls
//! return the first result. Raises Standard_ProgramError when the message
//! resource cannot be loaded.
bool initJtClassesAndMessages();

#endif
