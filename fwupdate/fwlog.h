#pragma once

#include <QDebug>

// The tool's debug lines: the source file's short name, the function and the
// line number, then the message. Nothing that goes through here may hold the
// login password or any part of it.
#define FWLOG(file) qDebug().noquote() << (file) << __func__ << __LINE__
