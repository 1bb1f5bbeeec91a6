/*
 * Declares the node that carries a provider's texture into the rectangle's material:
 * followProvider() picks the provider, preprocess() passes its current texture on.
 */
#pragma once

#include "shadowedrectanglenode_p.h"

#include <QMetaObject>
#include <QPointer>
#include <QSGTextureProvider>

/*!
 * A shadowed rectangle filled with the texture of a texture provider, fetched
 * before every frame.
 */
class TORVANEPRIMITIVES_AUTOTEST_EXPORT ShadowedTextureNode : public ShadowedRectangleNode
{
public:
    ShadowedTextureNode();
    ~ShadowedTextureNode() override;

    void preprocess() override;

    /* Null detaches the node; the next preprocess() then clears the material's texture. */
    void followProvider(QSGTextureProvider *provider);

protected:
    ShadowedRectangleMaterial *makePlainMaterial() const override;
    ShadowedBorderRectangleMaterial *makeBorderMaterial() const override;
    QSGMaterialType *borderedMaterialType() const override;
    QSGMaterialType *plainMaterialType() const override;

private:
    void setTextureSource(QSGTexture *texture);

    QPointer<QSGTextureProvider> m_provider;
    /* Must be cut before the node dies, as its slot captures this. */
    QMetaObject::Connection m_providerConnection;
};
