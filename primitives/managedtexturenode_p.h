#pragma once

#include "torvaneprimitives_export.h"

#include <QSGSimpleTextureNode>

#include <memory>

class QSGTexture;

/*!
 * A texture node that keeps its shared texture alive for as long as it shows
 * it; the texture goes away with its last node.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ManagedTextureNode : public QSGSimpleTextureNode
{
public:
    ManagedTextureNode();
    ~ManagedTextureNode() override;

    ManagedTextureNode(const ManagedTextureNode &) = delete;
    ManagedTextureNode &operator=(const ManagedTextureNode &) = delete;

    // Shows texture, which must not be null; the node never owns the raw texture.
    void setTexture(const std::shared_ptr<QSGTexture> &texture);
    std::shared_ptr<QSGTexture> sharedTexture() const;

private:
    std::shared_ptr<QSGTexture> m_texture;
};
