#pragma once

#include <QLatin1String>
#include <QString>

#include <cstddef>

// One block of a model's replies: the prefix of its tokens ("ANLGOUT/") and
// the parser that takes the rest of the token.
template <typename Model>
struct ReplyRoute {
    const char *prefix;
    void (Model::*parser)(const QString &);
};

// Hands a full reply token to its block's parser as the connection controller
// does: the prefix, compared without regard to case, is removed; a token of a
// block not listed is dropped.
template <typename Model, std::size_t N>
void routeReply(Model &model, const QString &token, const ReplyRoute<Model> (&routes)[N])
{
    for (const ReplyRoute<Model> &r : routes) {
        const QLatin1String prefix(r.prefix);
        if (token.startsWith(prefix, Qt::CaseInsensitive)) {
            (model.*r.parser)(token.mid(prefix.size()));
            return;
        }
    }
}
