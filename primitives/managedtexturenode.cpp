#include "managedtexturenode_p.h"

#include <QSGTexture>

ManagedTextureNode::ManagedTextureNode()
{
    setOwnsTexture(false);
}

ManagedTextureNode::~ManagedTextureNode() = default;

void ManagedTextureNode::setTexture(const std::shared_ptr<QSGTexture> &texture)
{
    if (!texture || texture == m_texture) {
        return;
    }
    // The old texture may die with its reference: switch the node over first.
    const std::shared_ptr<QSGTexture> previous = m_texture;
    m_texture = texture;
    QSGSimpleTextureNode::setTexture(texture.get());
}

std::shared_ptr<QSGTexture> ManagedTextureNode::sharedTexture() const
{
    return m_texture;
}
